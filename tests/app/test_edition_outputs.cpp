// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// --report, --schedule, --ics, --pdf and --picture on a 2026 results file, run as a user runs them, without any display
// and in the C locale. 2002's files keep their outputs byte for byte: test_commands and test_exports
// compare them with their own expected files.

#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto::testing;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");
const QString CalendarCheck = QStringLiteral(PRONOSTO_CALENDAR_CHECK);
// Debian's Python, which has python3-icalendar (a python3 earlier on PATH may not).
const QString DebianPython = u"/usr/bin/python3"_s;

} // namespace

class TestEditionOutputCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reportIsTheHandCheckedOne_data();
    void reportIsTheHandCheckedOne();
    void scheduleGoesToStandardOutput();
    void calendarParsesWithIcalendar();
    void badInputIsSaidAndNothingWritten_data();
    void badInputIsSaidAndNothingWritten();
    void boxesThatHoldNoNumberAreNamed();
    void pdfAndPictureAreDrawn();

private:
    Run run(const QStringList &arguments) { return runProgram(Program, arguments, m_home.path()); }

    QTemporaryDir m_home;
};

void TestEditionOutputCommands::initTestCase()
{
    QVERIFY2(QFile::exists(Program), qPrintable(Program));
    QVERIFY(m_home.isValid());
}

void TestEditionOutputCommands::reportIsTheHandCheckedOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("toFile");
    const QString results = dataFile(u"results_2026_en.ini"_s);
    QTest::newRow("standard output") << QStringList{u"--report"_s, u"--results"_s, results} << false;
    QTest::newRow("OUT is -") << QStringList{u"--report"_s, u"-"_s, u"--results"_s, results} << false;
    QTest::newRow("a file") << QStringList{u"--report"_s, u"@report.txt"_s, u"--results"_s, results} << true;
}

// The report of tests/data/results_2026_en.ini, which test_editionoutputs checks line by line.
void TestEditionOutputCommands::reportIsTheHandCheckedOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, toFile);
    QTemporaryDir dir;
    const QString out = dir.filePath(u"report.txt"_s);
    arguments.replaceInStrings(u"@report.txt"_s, out);
    if (toFile)
        QVERIFY(writeBytes(out, "an older, longer report that must go entirely\r\n"));
    const Run r = run(arguments);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QByteArray expected = readBytes(dataFile(u"report_2026_en.txt"_s));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(toFile ? readBytes(out) : r.out, expected);
}

// The file names no zone: the kick-offs are in the system's, here Mexico City's (UTC-6 all year), so
// the final in New York/New Jersey shows at 13:00 rather than at its local 15:00.
void TestEditionOutputCommands::scheduleGoesToStandardOutput()
{
    QProcessEnvironment env = headlessEnvironment();
    env.insert(u"TZ"_s, u"America/Mexico_City"_s);
    env.insert(u"HOME"_s, m_home.path());
    env.insert(u"XDG_DATA_HOME"_s, m_home.path() + u"/data"_s);
    const Run r = runProgram(Program, {u"--schedule"_s, u"--results"_s, dataFile(u"results_2026_en.ini"_s)}, env);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.constLast(), QByteArray()); // every line ended
    QCOMPARE(lines.size(), 104 + 1);
    QCOMPARE(QString::fromUtf8(lines[0]).simplified(),
             u"1: 11/06/2026 (Thursday) 13:00 Mexico City : Mexico - South Africa"_s);
    QCOMPARE(QString::fromUtf8(lines[103]).simplified(),
             u"104: 19/07/2026 (Sunday) 13:00 New York/New Jersey : Winner Match 101 - Winner Match 102"_s);
}

// Every match once, in UTC, with its score where one is typed; the format's rules kept.
void TestEditionOutputCommands::calendarParsesWithIcalendar()
{
    if (!QFile::exists(DebianPython))
        QSKIP("Debian's /usr/bin/python3 is not installed");
    QTemporaryDir dir;
    const QString out = dir.filePath(u"2026.ics"_s);
    const Run r = run({u"--ics"_s, out, u"--results"_s, dataFile(u"results_2026_en.ini"_s)});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QStringList expected{
        u"--events"_s, u"104"_s,
        u"1|2026-06-11T19:00|Match 1: Mexico - South Africa|Mexico 5 - 0 South Africa"_s,
        u"2|2026-06-12T02:00|Match 2: South Korea - Czech Republic|Group A"_s,
        u"73|2026-06-28T19:00|Match 73: Mexico - Bosnia & Herzegovina|Mexico 1 - 1 Bosnia & Herzegovina (pen. 4-3)"_s,
        u"74|2026-06-29T20:30|Match 74: Germany - Haiti|Germany 2 - 0 Haiti"_s,
        u"89|2026-07-04T21:00|Match 89: Germany - Winner Match 77|Round of 16"_s,
        u"104|2026-07-19T19:00|Match 104: Winner Match 101 - Winner Match 102|Final"_s};
    const Run check = runProgram(DebianPython, QStringList{CalendarCheck, out} + expected);
    QVERIFY2(check.status == 0, QByteArray(check.out + check.err).constData());
}

// A file of an edition the program does not know, and an output that is the results file itself:
// each command says why, exits 2 and writes nothing; the results file stays as it was.
void TestEditionOutputCommands::badInputIsSaidAndNothingWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("unknownEdition");
    QTest::addColumn<QString>("message");
    const QString unknown = u"pronosto: @results.ini holds predictions for the 2031 edition, which this program "
                            u"does not know.\n"_s;
    QTest::newRow("report of 2031") << QStringList{u"--report"_s, u"@out"_s} << true << unknown;
    QTest::newRow("schedule of 2031") << QStringList{u"--schedule"_s} << true << unknown;
    QTest::newRow("calendar of 2031") << QStringList{u"--ics"_s, u"@out"_s} << true << unknown;
    QTest::newRow("report over the results") << QStringList{u"--report"_s, u"@results.ini"_s} << false
                                             << u"pronosto: The report would replace the results file @results.ini; "
                                                u"nothing was written. Choose another file for the report.\n"_s;
    QTest::newRow("calendar over the results")
        << QStringList{u"--ics"_s, u"@results.ini"_s} << false
        << u"pronosto: @results.ini is your results file: the export would replace it, so nothing was written. "
           u"Choose another file.\n"_s;
}

void TestEditionOutputCommands::badInputIsSaidAndNothingWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, unknownEdition);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString results = QDir(dir.path()).absoluteFilePath(u"results.ini"_s);
    const QString out = dir.filePath(u"out"_s);
    QByteArray content = readBytes(dataFile(u"results_2026_en.ini"_s));
    if (unknownEdition)
        content.replace("Edition=2026", "Edition=2031");
    QVERIFY(writeBytes(results, content));
    arguments.replaceInStrings(u"@results.ini"_s, results);
    arguments.replaceInStrings(u"@out"_s, out);
    const Run r = run(arguments + QStringList{u"--results"_s, results});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(QString::fromUtf8(r.err), QString(message).replace(u"@results.ini"_s, results));
    QVERIFY(!QFile::exists(out));
    QCOMPARE(readBytes(results), content);
}

// A box that holds no number is named, as the window's error box would, and printed as it is typed;
// the rest of the report is written.
void TestEditionOutputCommands::boxesThatHoldNoNumberAreNamed()
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"results.ini"_s);
    QByteArray content = readBytes(dataFile(u"results_2026_en.ini"_s));
    QVERIFY(content.contains("[ROUND16]\nGame1=-\n"));
    content.replace("[ROUND16]\nGame1=-\n", "[ROUND16]\nGame1=x-1\n");
    QVERIFY(writeBytes(results, content));
    const Run r = run({u"--report"_s, u"--results"_s, results});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray("pronosto: 'x' is not a valid integer value\n"));
    QVERIFY2(QString::fromUtf8(r.out).simplified().contains(u"89: Germany - Winner Match 77 : x - 1 "_s),
             r.out.constData());
}

// The report as a PDF document and the window as a picture, drawn with no display: the picture is
// the window at the size it is made for, the groups beside the tree.
void TestEditionOutputCommands::pdfAndPictureAreDrawn()
{
    QTemporaryDir dir;
    const QString results = dataFile(u"results_2026_en.ini"_s);
    const QString pdf = dir.filePath(u"2026.pdf"_s);
    Run r = run({u"--pdf"_s, pdf, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.readAll().startsWith("%PDF"));

    const QString png = dir.filePath(u"2026.png"_s);
    r = run({u"--picture"_s, png, u"--scale"_s, u"1"_s, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.width() > picture.height(), qPrintable(u"%1 x %2"_s.arg(picture.width()).arg(picture.height())));
    // Nothing is written over the results file.
    r = run({u"--picture"_s, results, u"--results"_s, results});
    QCOMPARE(r.status, 2);
}

QTEST_GUILESS_MAIN(TestEditionOutputCommands)
#include "test_edition_outputs.moc"
