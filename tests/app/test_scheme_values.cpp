// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A value of a results file's SCORING section that is not a whole number of points in range, as a
// user meets it on the command line: told the same way for a file of every edition, naming its line,
// and read past (the default kept, the command's output as without it).

#include "../support/bytes.h"
#include "../support/privatehome.h"

#include <QTest>

using namespace Qt::StringLiterals;
using pronosto::testing::ProgramRun;

class TestSchemeValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void badValueIsNamed_data();
    void badValueIsNamed();

private:
    pronosto::testing::PrivateHome m_home;
};

void TestSchemeValues::initTestCase()
{
    QVERIFY2(m_home.isValid(), qPrintable(m_home.program()));
}

void TestSchemeValues::badValueIsNamed_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QByteArray>("section");
    // The entries not taken, each with its line in the section ([SCORING] is line 1), in the order
    // of the file.
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("2002, a word") << u"2002"_s << "[SCORING]\nExact=x\n"_ba << QList<int>{2} << QStringList{u"Exact=x"_s};
    QTest::newRow("2026, a word") << u"2026"_s << "[SCORING]\nExact=x\n"_ba << QList<int>{2} << QStringList{u"Exact=x"_s};
    // Section names match in any case.
    QTest::newRow("2026, the section's name in other letters")
        << u"2026"_s << "[Scoring]\nExact=x\n"_ba << QList<int>{2} << QStringList{u"Exact=x"_s};
    QTest::newRow("2026, the round of 32 out of range")
        << u"2026"_s << "[SCORING]\nExact=4\nRound32Team=1000\n"_ba << QList<int>{3} << QStringList{u"Round32Team=1000"_s};
    QTest::newRow("2002, two") << u"2002"_s << "[SCORING]\nChampion=-1\nOutcome=2\nExact=abc\n"_ba << QList<int>{2, 4}
                               << QStringList{u"Champion=-1"_s, u"Exact=abc"_s};
    // Round32Team is read after 2002's keys, and told where it stands.
    QTest::newRow("2026, two") << u"2026"_s << "[SCORING]\nRound32Team=x\nOutcome=2\nExact=abc\n"_ba
                               << QList<int>{2, 4} << QStringList{u"Round32Team=x"_s, u"Exact=abc"_s};
}

void TestSchemeValues::badValueIsNamed()
{
    QFETCH(QString, edition);
    QFETCH(QByteArray, section);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, entries);
    // Group A's first two matches typed in, so that the outputs have something to show.
    const QString made = m_home.predictions(edition, {u"A:2-1,0-0"_s});
    QVERIFY(!made.isEmpty());
    const QByteArray content = pronosto::testing::readBytes(made);
    QByteArray good = section;
    for (const QString &entry : std::as_const(entries))
        good.replace(QByteArray(entry.toUtf8() + '\n'), QByteArray());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const QString goodPath = m_home.write(tag + u"/good/p.ini"_s, content + good);
    const QString badPath = m_home.write(tag + u"/bad/p.ini"_s, content + section);
    QVERIFY(!goodPath.isEmpty() && !badPath.isEmpty());

    const int before = int(content.count('\n'));
    QString told = u"Some lines of %1 could not be read, so what they hold is not in the boxes:"_s.arg(badPath);
    for (qsizetype k = 0; k < entries.size(); ++k)
        told += u"\nline %1: \"%2\" is not a whole number of points from 0 to 999"_s.arg(before + lines[k]).arg(entries[k]);

    // One file read, and a pool of it: the same words, the pool's before the file's name.
    const QList<std::pair<QStringList, QString>> commands = {
        {{u"--report"_s, u"--results"_s}, u"pronosto: "_s + told + u'\n'},
        {{u"--score"_s}, u"pronosto: p: "_s + told + u'\n'},
    };
    for (const auto &[arguments, err] : commands) {
        const ProgramRun clean = m_home.run(arguments + QStringList{goodPath});
        QCOMPARE(clean.err, QByteArray());
        QCOMPARE(clean.status, 0);
        const ProgramRun r = m_home.run(arguments + QStringList{badPath});
        QCOMPARE(QString::fromUtf8(r.err), err);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, clean.out);
    }
}

QTEST_GUILESS_MAIN(TestSchemeValues)
#include "test_scheme_values.moc"
