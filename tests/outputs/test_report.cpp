// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../persistence/harness.h"

#include "../support/writefailures.h"
#include "outputs/report.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::outputs;

namespace {

// The macro has to expand to a string literal, since QStringLiteral builds its text at compile
// time.
QString dataFile(const QString &name)
{
    return QStringLiteral(PRONOSTO_TEST_DATA) + u'/' + name;
}

// The report reflects the harness as it stands at the call, so a file must be read, or a language
// applied, beforehand if its data or texts matter.
QStringList reportOf(Harness &h)
{
    return ReportLines(h.tournament, h.preferences, h.view);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesTheGoldenFile_data();
    void matchesTheGoldenFile();
    void alwaysHas193Lines_data();
    void alwaysHas193Lines();
    void matchLine_data();
    void matchLine();
    void upperCasesAsciiOnly_data();
    void upperCasesAsciiOnly();
    void longNamesPushTheLine();
    void fileReplacesTheOldOneWhole();
    void refusedFileLeavesNothing();
    void fullDiskKeepsTheOldReport();
    void aPipeIsWrittenIntoNotReplaced();
};

// Each row pairs a results file with the exact report expected from it.
void TestReport::matchesTheGoldenFile_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("golden");
    QTest::newRow("English") << u"results_midtournament_en.ini"_s << u"report_midtournament_en.txt"_s;
    QTest::newRow("French") << u"results_midtournament_fr.ini"_s << u"report_midtournament_fr.txt"_s;
}

void TestReport::matchesTheGoldenFile()
{
    QFETCH(QString, results);
    QFETCH(QString, golden);
    Harness h(dataFile(results));
    QCOMPARE(h.file.ReadAll(), ReadOutcome::Loaded);
    const QByteArray expected = readBytes(dataFile(golden));
    // Without this, an empty golden file would leave the loop below a single empty line to compare
    // with.
    QVERIFY(!expected.isEmpty());

    const QStringList lines = reportOf(h);
    // Splitting at the line feed leaves the carriage return on each piece, so the loop adds one to
    // each report line before comparing.
    const QList<QByteArray> expectedLines = expected.split('\n');
    // Going line by line makes a failure show the first line that differs. The loop stops at the
    // shorter list, so a wrong number of lines is only caught by the comparison of the whole bytes
    // after it.
    for (qsizetype i = 0; i < lines.size() && i < expectedLines.size(); ++i)
        QCOMPARE(lines[i].toUtf8() + '\r', expectedLines[i]);
    QCOMPARE(ReportBytes(lines), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(ReportFileName);
    QString error;
    // The lines already checked in memory go to disk, so a difference found here comes from the
    // writing.
    QVERIFY2(WriteReportFile(path, lines, &error), qPrintable(error));
    QCOMPARE(readBytes(path), expected);
}

// The languages share one layout, so only the title and two labels change from row to row.
void TestReport::alwaysHas193Lines_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("champion");
    QTest::newRow("English") << 0 << u"Pronosto - Korea/Japan"_s << u"3RD PLACE:"_s << u"Champion: XXXXXXXXXX"_s;
    QTest::newRow("Spanish") << 1 << u"Pronosto - Corea/Japón"_s << u"TERCER:"_s << u"Campeon: XXXXXXXXXX"_s;
    // The è stays small in the capitals because only ASCII letters are raised.
    QTest::newRow("French") << 2 << u"Pronosto - Corée du Sud/Japon"_s << u"3èME PLACE:"_s << u"Champion: XXXXXXXXXX"_s;
    // A value outside the three languages has to give the English texts.
    QTest::newRow("other value") << 7 << u"Pronosto - Korea/Japan"_s << u"3RD PLACE:"_s << u"Champion: XXXXXXXXXX"_s;
}

// No results file is read, so this is the report of an empty tournament. The line positions are
// fixed, which is what lets the checks use plain indices.
void TestReport::alwaysHas193Lines()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, third);
    QFETCH(QString, champion);
    Harness h;
    h.preferences.Language = language;
    h.translator.ApplyLanguage();
    // The title follows the preference as it stands, before the language turned it into 0.
    const QStringList lines = ReportLines(h.tournament, language, [&h](const QString &name) { return h.view.text(name); });
    QCOMPARE(lines.size(), ReportLineCount);
    QCOMPARE(lines[0], title);
    // The rule under the title follows its length: 22 dashes for "Pronosto - Korea/Japan", 29 for
    // the French title.
    QCOMPARE(lines[1], QString(title.size(), u'-'));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[181], third);
    QCOMPARE(lines[191], champion);
    QCOMPARE(lines[192], QString());
    // Nothing played: the goals show as blanks, and the figures are empty until a group is computed.
    QCOMPARE(lines[5].right(9), u":    -   "_s);
    // A table line is 40 characters wide even without figures: 3 for the rank, 15 for the name and
    // 22 blanks.
    QCOMPARE(lines[15], u"1. "_s + h.tournament.groupName(0, 1).leftJustified(15) + QString(22, u' '));
    // Only match lines hold both a spaced dash and a colon followed by a blank. The title has just
    // the dash and the champion line just the colon. The 64 are 48 group matches and 16 knockout
    // ones.
    int matchLines = 0;
    for (const QString &line : lines)
        matchLines += line.contains(u" - "_s) && line.contains(u": "_s) ? 1 : 0;
    QCOMPARE(matchLines, 64);
}

// The six texts are the two names, the two goals and the two penalty counts, with {} for an empty
// one. Names fill 15 characters, the first aligned right and the second left, so the dashes and
// colons line up.
void TestReport::matchLine_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("line");
    QTest::newRow("played") << QStringList{u"France"_s, u"Senegal"_s, u"0"_s, u"1"_s, {}, {}}
                            << u"         France - Senegal        :  0 - 1 "_s;
    // Empty goals keep their two-character fields, so the part from the colon on is still nine
    // characters long.
    QTest::newRow("not played") << QStringList{u"Uruguay"_s, u"Denmark"_s, {}, {}, {}, {}}
                                << u"        Uruguay - Denmark        :    -   "_s;
    QTest::newRow("penalties") << QStringList{u"Spain"_s, u"Ireland"_s, u"1"_s, u"1"_s, u"3"_s, u"2"_s}
                               << u"          Spain - Ireland        :  1 - 1  pen.(3-2)"_s;
    // Two digits fill the goal fields exactly, which leaves a single blank before "pen." where
    // one-digit scores have two.
    QTest::newRow("two-digit score") << QStringList{u"Germany"_s, u"Saudi Arabia"_s, u"10"_s, u"10"_s, u"10"_s, u"11"_s}
                                     << u"        Germany - Saudi Arabia   : 10 - 10 pen.(10-11)"_s;
    // Penalties appear only as a pair: with the second one empty, the line ends after the goals.
    QTest::newRow("one penalty only") << QStringList{u"Spain"_s, u"Ireland"_s, u"1"_s, u"1"_s, u"3"_s, {}}
                                      << u"          Spain - Ireland        :  1 - 1 "_s;
    // Goals too long for their fields push the rest of the line to the right and are not cut.
    QTest::newRow("long final score") << QStringList{u"Brazil"_s, u"Germany"_s, u"123"_s, u"4567"_s, u"12"_s, u"13"_s}
                                      << u"         Brazil - Germany        : 123 - 4567 pen.(12-13)"_s;
    QTest::newRow("placeholder") << QStringList{Placeholder, u"Brazil"_s, {}, {}, {}, {}}
                                 << u"     xxxxxxxxxx - Brazil         :    -   "_s;
    // Widths count characters, not UTF-8 bytes: "États-Unis" has 10 characters and gets 5 blanks,
    // though it takes 11 bytes.
    QTest::newRow("accents count once") << QStringList{u"États-Unis"_s, u"Sénégal"_s, u"2"_s, u"0"_s, {}, {}}
                                        << u"     États-Unis - Sénégal        :  2 - 0 "_s;
    // A name of exactly 15 characters gets no padding, so the colon follows it directly.
    QTest::newRow("fifteen characters") << QStringList{u"Arabie Saoudite"_s, u"Arabie Saoudite"_s, u"0"_s, u"3"_s, {}, {}}
                                        << u"Arabie Saoudite - Arabie Saoudite:  0 - 3 "_s;
}

void TestReport::matchLine()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, line);
    QCOMPARE(ReportMatchLine(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]), line);
}

void TestReport::upperCasesAsciiOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("third place") << u"3ème Place"_s << u"3èME PLACE"_s;
    QTest::newRow("champion") << u"Brésil"_s << u"BRéSIL"_s;
    QTest::newRow("capital accent") << u"États-Unis"_s << u"ÉTATS-UNIS"_s;
    QTest::newRow("tilde") << u"España"_s << u"ESPAñA"_s;
    QTest::newRow("placeholder") << Placeholder << u"XXXXXXXXXX"_s;
}

// QString::toUpper() would also turn é into É, so it cannot replace AsciiUpper without changing
// these rows and the report.
void TestReport::upperCasesAsciiOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(AsciiUpper(text), upper);
}

// Names of 30 and 32 characters exceed the 15 of their fields. They must come out whole, on one
// line.
void TestReport::longNamesPushTheLine()
{
    Harness h(dataFile(u"results_midtournament_en.ini"_s));
    QCOMPARE(h.file.ReadAll(), ReadOutcome::Loaded);
    h.tournament.setFixtureLabel(0, 1, 1, u"Federated States of Micronesia"_s);
    h.tournament.setFixtureLabel(0, 1, 2, u"Saint Vincent and the Grenadines"_s);
    const QStringList lines = reportOf(h);
    QCOMPARE(lines.size(), ReportLineCount);
    QCOMPARE(lines[5], u"Federated States of Micronesia - Saint Vincent and the Grenadines:  0 - 1 "_s);
    // Padding is worked out line by line, so the match after the long one keeps its usual columns.
    QCOMPARE(lines[6], u"        Uruguay - Denmark        :  1 - 2 "_s);
}

void TestReport::fileReplacesTheOldOneWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReportFileName);
    // The old file is far longer than a report, so writing over it without truncating would leave
    // a tail of z's behind.
    QVERIFY(writeBytes(path, QByteArray(100000, 'z')));
    Harness h;
    h.translator.ApplyLanguage();
    const QStringList lines = reportOf(h);
    QString error;
    QVERIFY(WriteReportFile(path, lines, &error));
    const QByteArray bytes = readBytes(path);
    QCOMPARE(bytes, ReportBytes(lines));
    // These three bytes are the UTF-8 byte order mark, which the report must not begin with.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Equal counts of CR LF pairs and of bare line feeds mean that no line ends in LF alone. As
    // there are as many as lines, the last line is ended too.
    QCOMPARE(bytes.count("\r\n"), ReportLineCount);
    QCOMPARE(bytes.count('\n'), ReportLineCount);
}

void TestReport::refusedFileLeavesNothing()
{
    QTemporaryDir dir;
    Harness h;
    const QStringList lines = reportOf(h);
    QString error;

    // The folder "gone" is never created, so the file cannot be opened there.
    const QString missingFolder = dir.filePath(u"gone/report.txt"_s);
    QVERIFY(!WriteReportFile(missingFolder, lines, &error));
    QVERIFY2(error.startsWith(u"Unable to write to "_s + QDir::toNativeSeparators(missingFolder)), qPrintable(error));

    // A directory already has this name, and a file cannot take its place.
    const QString folder = dir.filePath(u"taken.txt"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"taken.txt"_s));
    QVERIFY(!WriteReportFile(folder, lines, &error));
    // The same error string is used for both calls, so finding the second path in it shows that
    // the text was replaced.
    QVERIFY(error.contains(folder));
    // Hidden entries are listed as well, so a temporary file left by either attempt would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"taken.txt"_s});
}

void TestReport::fullDiskKeepsTheOldReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Pronosto Report.txt"_s);
    QVERIFY(writeBytes(path, "last week's report\r\n"));
    Harness h;
    QString error;
    {
        // The 193 line ends alone take 386 bytes, so no report fits into 100. The inner block ends
        // the limit's life before the checks that follow.
        const testing::FileSizeLimit full(100);
        // Were the limit not in force, the write would succeed and the test would say nothing
        // about a full disk.
        QVERIFY(full.isActive());
        QVERIFY(!WriteReportFile(path, reportOf(h), &error));
    }
    QVERIFY2(error.startsWith(u"Unable to write to "_s + QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readBytes(path), "last week's report\r\n"_ba);
    // The half-written data must be gone too: the old report is the only entry, hidden ones
    // included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"Pronosto Report.txt"_s});
}

void TestReport::aPipeIsWrittenIntoNotReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pipe"_s);
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // The reader is opened first because opening a pipe for writing waits for one. O_NONBLOCK lets
    // this open return at once although nobody writes yet; otherwise this single thread would
    // hang.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    Harness h;
    const QStringList lines = reportOf(h);
    QString error;
    // Nothing reads during this call, so the whole report has to fit into the pipe's buffer.
    QVERIFY2(WriteReportFile(path, lines, &error), qPrintable(error));
    // The extra byte leaves room to notice surplus output: read() would then return more than the
    // expected size.
    QByteArray received(ReportBytes(lines).size() + 1, '\0');
    QCOMPARE(::read(reader, received.data(), received.size()), ReportBytes(lines).size());
    ::close(reader);
    // The buffer is one byte longer than the report, hence a comparison of its start and not of
    // the whole.
    QVERIFY(received.startsWith(ReportBytes(lines)));
    struct stat st = {};
    // Moving a finished file over the path would have put a regular file here. The type is read
    // with lstat(), which does not follow links.
    QCOMPARE(::lstat(name.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
