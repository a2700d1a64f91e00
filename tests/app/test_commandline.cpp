// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program and its window part read it.

#include "app/commandline.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto::app;

Q_DECLARE_METATYPE(pronosto::app::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
};

void TestCommandLine::reads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("openPath");
    QTest::addColumn<double>("scale");
    QTest::newRow("window") << QStringList{} << Action::Window << QString() << QString() << 0.0;
    QTest::newRow("window on a file") << QStringList{u"friend.ini"_s} << Action::Window << QString()
                                      << u"friend.ini"_s << 0.0;
    QTest::newRow("window on a file, own results") << QStringList{u"--results"_s, u"me.ini"_s, u"friend.ini"_s}
                                                   << Action::Window << QString() << u"friend.ini"_s << 0.0;
    QTest::newRow("two files") << QStringList{u"a.ini"_s, u"b.ini"_s} << Action::Error << QString() << QString()
                               << 0.0;
    QTest::newRow("report to a file") << QStringList{u"--report"_s, u"r.txt"_s} << Action::Report << u"r.txt"_s
                                      << QString() << 0.0;
    QTest::newRow("calendar") << QStringList{u"--ics"_s, u"c.ics"_s} << Action::Calendar << u"c.ics"_s
                              << QString() << 0.0;
    QTest::newRow("PDF") << QStringList{u"--pdf"_s, u"r.pdf"_s, u"--results"_s, u"x.ini"_s} << Action::Pdf
                         << u"r.pdf"_s << QString() << 0.0;
    QTest::newRow("picture") << QStringList{u"--picture"_s, u"p.png"_s} << Action::Picture << u"p.png"_s
                             << QString() << 0.0;
    QTest::newRow("picture at scale 3") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"3"_s}
                                        << Action::Picture << u"p.png"_s << QString() << 3.0;
    QTest::newRow("picture at scale 1.5") << QStringList{u"--scale=1.5"_s, u"--picture=p.png"_s}
                                          << Action::Picture << u"p.png"_s << QString() << 1.5;
    QTest::newRow("calendar with a stray file") << QStringList{u"--ics"_s, u"c.ics"_s, u"friend.ini"_s}
                                                << Action::Error << QString() << QString() << 0.0;
    QTest::newRow("calendar twice") << QStringList{u"--ics"_s, u"a.ics"_s, u"--ics"_s, u"b.ics"_s}
                                    << Action::Error << QString() << QString() << 0.0;
    QTest::newRow("empty output") << QStringList{u"--pdf"_s, QString()} << Action::Error << QString()
                                  << QString() << 0.0;
    // The bounds themselves are taken; a hair beyond them is not.
    QTest::newRow("scale 0.5") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"0.5"_s} << Action::Picture
                               << u"p.png"_s << QString() << 0.5;
    QTest::newRow("scale 8") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"8"_s} << Action::Picture
                             << u"p.png"_s << QString() << 8.0;
    QTest::newRow("scale 0.499") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"0.499"_s}
                                 << Action::Error << QString() << QString() << 0.0;
    QTest::newRow("scale 8.001") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"8.001"_s}
                                 << Action::Error << QString() << QString() << 0.0;
    QTest::newRow("scale 0") << QStringList{u"--picture"_s, u"p.png"_s, u"--scale"_s, u"0"_s} << Action::Error
                             << QString() << QString() << 0.0;
    QTest::newRow("scale without a picture") << QStringList{u"--scale"_s, u"2"_s} << Action::Error << QString()
                                             << QString() << 0.0;
}

void TestCommandLine::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, output);
    QFETCH(QString, openPath);
    QFETCH(double, scale);
    const CommandLine command = parseCommandLine(QStringList{u"pronosto"_s} + arguments);
    QVERIFY2(command.action == action, qPrintable(command.errorText));
    if (action == Action::Error) {
        QVERIFY(!command.errorText.isEmpty());
        return;
    }
    QCOMPARE(command.output, output);
    QCOMPARE(command.openPath, openPath);
    QCOMPARE(command.scale, scale);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
