// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diag/trace.h"
#include "../support/writefailures.h"
#include "model/tournament.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

// Group indexes count from 0, while matches, sides and the record numbers printed in the log count
// from 1.
constexpr int A = 0;
constexpr int E = 4;

// Writes a group's six results ("a-b") without running the handler between the sides twice for nothing.
void enter(Tournament &t, int group, const QStringList &results)
{
    // An entry must hold one hyphen between two goal counts: "2-0" gives "2" to side 1 and "0" to
    // side 2, and an entry without a hyphen would make s[1] run past the list.
    for (int m = 1; m <= results.size(); ++m) {
        const QStringList s = results[m - 1].split(u'-');
        t.setGroupScore(group, m, 1, s[0]);
        t.setGroupScore(group, m, 2, s[1]);
    }
}

} // namespace

// The log's path, its on/off switch and its failure listener are global to the trace functions, so
// the tests share them and rely on init() and cleanup() to start afresh. The temporary folder
// lives as long as the test object and is shared too.
class TestTrace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void offWritesNothing();
    void startAndEndOnly();
    void recordDumpFormat();
    void dumpsPerGroup_data();
    void dumpsPerGroup();
    void writeFailingMidRunIsReportedOnce();
    void unwritablePathReportsError();
    void defaultPathIsInTheUsersCacheFolder();
    void plantedLinkIsNotFollowed();

private:
    QStringList lines() const;
    QStringList labels() const;
    QTemporaryDir m_dir;
};

// Qt Test runs this before each test function and each data row, which undoes a path or switch
// changed by the previous one.
void TestTrace::init()
{
    trace::setTracePath(m_dir.filePath(u"aaatrace.log"_s));
    trace::setTraceEnabled(true);
}

void TestTrace::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once, perhaps with the log still open,
    // so it is closed here before its file is removed. Where the path is a link, the removal takes
    // the link and leaves its target.
    trace::TraceEnd();
    trace::setTraceEnabled(false);
    QFile::remove(trace::tracePath());
}

QStringList TestTrace::lines() const
{
    QFile f(trace::tracePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString all = QString::fromUtf8(f.readAll());
    // The log's lines end in CR LF, and the file is opened without text translation so that a bare
    // LF would show up as a wrong line count. The last terminator leaves an empty piece, dropped
    // below.
    QStringList out = all.split(u"\r\n"_s);
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The sequence of dump labels and values, e.g. "SortTiedTeams - myGroupRec:".
QStringList TestTrace::labels() const
{
    QStringList out;
    for (const QString &l : lines()) {
        // Field lines and the "----" separators are indented, so what remains are the lines that
        // begin with a caller's name.
        if (!l.startsWith(u' ') && !l.startsWith(u"START"_s) && !l.startsWith(u"END"_s))
            out << l;
    }
    return out;
}

void TestTrace::offWritesNothing()
{
    trace::setTraceEnabled(false);
    // Starting and ending report success while tracing is off; false is kept for a log that could
    // not be opened or written.
    QVERIFY(trace::TraceStart());
    Tournament t;
    enter(t, E, {u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s});
    QVERIFY(trace::TraceEnd());
    QVERIFY(!QFile::exists(trace::tracePath()));
}

void TestTrace::startAndEndOnly()
{
    QVERIFY(trace::TraceStart());
    QVERIFY(trace::TraceEnd());
    const QStringList l = lines();
    QCOMPARE(l.size(), 2);
    QVERIFY(l[0].startsWith(u"START TRACE - "_s));
    QVERIFY(l[1].startsWith(u"END TRACE - "_s));
}

void TestTrace::recordDumpFormat()
{
    QVERIFY(trace::TraceStart());
    GroupRecords r{};
    r[1].TeamName = u"Senegal"_s;
    r[1].Points = 4;
    r[1].TieFlag = true;
    r[1].PlusMinus = -2;
    QVERIFY(trace::TraceRecords(u"Caller"_s, u"label"_s, r.data()));
    QVERIFY(trace::TraceValue(u"Caller"_s, u"FirstTied"_s, -1));
    QVERIFY(trace::TraceEnd());
    const QStringList l = lines();
    // Start line, label, four records of 23 lines (22 fields and a separator), value line, end
    // line: 96 in all. Record n thus begins at index 2 + 23 * (n - 1), which puts the second at 25
    // and the value line at 94.
    QCOMPARE(l.size(), 1 + 1 + 4 * 23 + 1 + 1);
    QCOMPARE(l[1], u"Caller - label:"_s);
    QCOMPARE(l[2], u"     TeamName    [1]= "_s);
    QCOMPARE(l[11], u"     TieFlag     [1]= FALSE"_s);
    QCOMPARE(l[24], u"     ----"_s);
    // r[1] is printed as [2], since the dump numbers the records from 1.
    QCOMPARE(l[25], u"     TeamName    [2]= Senegal"_s);
    QCOMPARE(l[26], u"     Points      [2]= 4"_s);
    QCOMPARE(l[33], u"     PlusMinus   [2]= -2"_s);
    QCOMPARE(l[34], u"     TieFlag     [2]= TRUE"_s);
    QCOMPARE(l[46], u"     TieGoalsFor [2]= 0"_s);
    QCOMPARE(l[94], u"Caller - Value of FirstTied: -1"_s);
}

void TestTrace::dumpsPerGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("expected");
    const QString sgf = u"SetGroupStandingsFinalE - "_s;
    const QStringList twoBlocks{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s};
    const QString mini = u"SortTiedTeams - myGroupRec:"_s;
    const QString sorted = u"SortTiedTeams - myGroupRec(Sorted):"_s;
    // A block of teams level on points gives one unsorted and one sorted dump, so two blocks give
    // the pair twice. The SetGroupStandingsFinalE lines are expected for group E alone.
    QTest::newRow("group A, two blocks") << A << twoBlocks << QStringList{mini, sorted, mini, sorted};
    // Cameroon and Germany on 6 points, Ireland and Saudi Arabia on 3, every match 1-0.
    QTest::newRow("group E, two blocks")
        << E << QStringList{u"0-1"_s, u"1-0"_s, u"1-0"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s}
        << QStringList{sgf + u"sortedGroupRec:"_s,
                       sgf + u"Value of FirstTied: 6"_s,
                       sgf + u"Value of SecondTied: 3"_s,
                       mini,
                       sorted,
                       sgf + u"tiedTeamsRec:"_s,
                       sgf + u"sortedGroupRec:"_s,
                       mini,
                       sorted,
                       sgf + u"tiedTeamsRec:"_s,
                       sgf + u"GroupRec:"_s};
    // Without a tie neither the tied values nor SortTiedTeams appear, just the first and last
    // dumps.
    QTest::newRow("group E, no tie")
        << E << QStringList{u"1-0"_s, u"2-0"_s, u"3-0"_s, u"1-0"_s, u"0-1"_s, u"2-2"_s}
        << QStringList{sgf + u"sortedGroupRec:"_s, sgf + u"GroupRec:"_s};
}

void TestTrace::dumpsPerGroup()
{
    QFETCH(int, group);
    QFETCH(QStringList, results);
    QFETCH(QStringList, expected);
    Tournament t;
    enter(t, group, results);
    // Tracing starts after the results are in, so the log holds the dumps of the single
    // GroupChange() below and none from entering the scores.
    QVERIFY(trace::TraceStart());
    t.GroupChange(group);
    QVERIFY(trace::TraceEnd());
    QCOMPARE(labels(), expected);
}

void TestTrace::writeFailingMidRunIsReportedOnce()
{
    QStringList reported;
    trace::setFailureListener([&reported](const QString &error) { reported << error; });
    // The listener holds a reference to the local list, so it must be taken away before that list
    // dies, also when a check fails and returns early. Being declared later, the guard is
    // destroyed first.
    auto forget = qScopeGuard([] { trace::setFailureListener({}); });
    Tournament t;
    enter(t, E, {u"0-1"_s, u"1-0"_s, u"1-0"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s});
    QVERIFY(trace::TraceStart());
    const qint64 started = QFileInfo(trace::tracePath()).size();
    {
        // The disk fills up after the start line: the first dump cannot be written whole.
        const pronosto::testing::FileSizeLimit full(static_cast<rlim_t>(started + 100));
        // The label line takes 17 bytes and a field line at least 24, so the 100 bytes left run
        // out within the first record.
        QVERIFY(!trace::TraceRecords(u"Caller"_s, u"label"_s, GroupRecords{}.data()));
        QCOMPARE(reported.size(), 1);
        // The log is closed: the ranking's dumps that follow write nothing and say nothing more.
        t.GroupChange(E);
    }
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(u"aaatrace.log"_s));
    QCOMPARE(reported.first(), trace::lastError());
    // Ending a log already closed by the failure succeeds and adds no end line, as the size below
    // confirms.
    QVERIFY(trace::TraceEnd());
    QVERIFY(QFileInfo(trace::tracePath()).size() <= started + 100);
}

void TestTrace::unwritablePathReportsError()
{
    trace::setTracePath(m_dir.filePath(u"missing/folder/aaatrace.log"_s));
    // A missing folder on a path that was set explicitly is not created, unlike the default cache
    // folder.
    QVERIFY(!trace::TraceStart());
    QVERIFY(trace::lastError().contains(u"aaatrace.log"_s));
    // The program carries on: further calls do nothing.
    Tournament t;
    t.GroupChange(E);
    QVERIFY(trace::TraceEnd());
}

void TestTrace::defaultPathIsInTheUsersCacheFolder()
{
    // Test mode must come before the folder is looked up: it moves Qt's standard locations away
    // from the user's own, so the removals below do not touch the real cache.
    QStandardPaths::setTestModeEnabled(true);
    trace::setTracePath(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QCOMPARE(trace::tracePath(), QDir(folder).filePath(u"aaatrace.log"_s));
    QVERIFY(!trace::tracePath().startsWith(QDir::tempPath() + u'/'));
    // Made when needed.
    QDir(folder).removeRecursively();
    QVERIFY(trace::TraceStart());
    QVERIFY(trace::TraceEnd());
    QCOMPARE(lines().size(), 2);
    QDir(folder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

// Someone else's file behind a link planted at the log's path is neither emptied nor written.
void TestTrace::plantedLinkIsNotFollowed()
{
    const QString victim = m_dir.filePath(u"someone-elses.txt"_s);
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious\n");
    file.close();
    QVERIFY(QFile::link(victim, trace::tracePath()));

    // The start is refused outright; the link is not replaced by a fresh log, and the checks below
    // find both it and its target unchanged.
    QVERIFY(!trace::TraceStart());
    QVERIFY2(trace::lastError().contains(u"aaatrace.log"_s), qPrintable(trace::lastError()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "precious\n"_ba);
    QVERIFY(QFileInfo(trace::tracePath()).isSymLink());
    QVERIFY(trace::TraceEnd());
}

// The tests need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTrace)
#include "test_trace.moc"
