// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pronosto --explain on results files of other editions, as a user runs it: the file made with
// --new, scores typed into it, the lines read back. Each expected line is worked out by hand below.

#include "../support/privatehome.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using pronosto::testing::ProgramRun;

namespace {

// 2026 group A in draw order: Mexico, South Africa, South Korea, Czech Republic; its games in the
// order of play: Mexico-South Africa, South Korea-Czech Republic, Czech Republic-South Africa,
// Mexico-South Korea, Czech Republic-Mexico, South Africa-South Korea.
//   Mexico 6 points (5-0, 0-1, 1-0), goals 6-1 (+5); South Korea 6 (1-0, 1-0, 0-1), goals 2-1 (+1);
//   South Africa 4 (0-5, 0-0, 1-0); Czech Republic 1.
// 2026 ranks the teams level on points by their matches first: South Korea beat Mexico, so they
// are first although Mexico's goal difference is better.
const QString Group2026A = u"A:5-0,1-0,0-0,0-1,0-1,1-0"_s;
const QByteArray Lines2026A = "A\t1\tSouth Korea\ttie-points\t3\t0\tSouth Korea,Mexico\n"
                              "A\t2\tMexico\tpoints\t6\t4\t\n"
                              "A\t3\tSouth Africa\tpoints\t4\t1\t\n"
                              "A\t4\tCzech Republic\t\t\t\t\n";
// 2026 group B: Canada, Bosnia & Herzegovina, Qatar, Switzerland, its games in the same pattern.
// Canada win all three 1-0 (9 points); Bosnia & Herzegovina and Qatar draw 1-1 and each beat
// Switzerland 1-0: 4 points, goals 2-2 each, level among themselves too (1 point, 0, 1 goal) and
// overall: only fair play would decide, and they stay in draw order.
const QString Group2026B = u"B:1-0,1-0,0-1,1-0,0-1,1-1"_s;
const QByteArray Lines2026B = "B\t1\tCanada\tpoints\t9\t4\t\n"
                              "B\t2\tBosnia & Herzegovina\tfair-play\t\t\tBosnia & Herzegovina,Qatar\n"
                              "B\t3\tQatar\tpoints\t4\t0\t\n"
                              "B\t4\tSwitzerland\t\t\t\t\n";
// The ten other groups: every game 0-0, every team 3 points and no goal, level on everything; each
// third stays in its place of the draw.
const QStringList Groups2026Rest = {u"C:0-0,0-0,0-0,0-0,0-0,0-0"_s, u"D:0-0,0-0,0-0,0-0,0-0,0-0"_s,
                                    u"E:0-0,0-0,0-0,0-0,0-0,0-0"_s, u"F:0-0,0-0,0-0,0-0,0-0,0-0"_s,
                                    u"G:0-0,0-0,0-0,0-0,0-0,0-0"_s, u"H:0-0,0-0,0-0,0-0,0-0,0-0"_s,
                                    u"I:0-0,0-0,0-0,0-0,0-0,0-0"_s, u"J:0-0,0-0,0-0,0-0,0-0,0-0"_s,
                                    u"K:0-0,0-0,0-0,0-0,0-0,0-0"_s, u"L:0-0,0-0,0-0,0-0,0-0,0-0"_s};

// 2022 group A in draw order: Qatar, Ecuador, Senegal, Netherlands; games: Qatar-Ecuador,
// Senegal-Netherlands, Qatar-Senegal, Netherlands-Ecuador, Ecuador-Senegal, Netherlands-Qatar.
//   Qatar 6 points (5-0, 0-1, 1-0), goals 6-1 (+5); Senegal 6 (1-0, 1-0, 0-1), goals 2-1 (+1);
//   Ecuador 4 (0-5, 0-0, 1-0); Netherlands 1.
// The reverse of 2026's case: 2022 looks at goal difference before the match between the two, so
// Qatar are first although Senegal beat them.
const QString Group2022A = u"A:5-0,1-0,0-1,0-0,1-0,0-1"_s;
const QByteArray Lines2022A = "A\t1\tQatar\tgoal-difference\t5\t1\t\n"
                              "A\t2\tSenegal\tpoints\t6\t4\t\n"
                              "A\t3\tEcuador\tpoints\t4\t1\t\n"
                              "A\t4\tNetherlands\t\t\t\t\n";

} // namespace

class TestEditionExplain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void headToHeadBeforeGoalDifference2026();
    void goalDifferenceBeforeHeadToHead2022();
    void anEditionNotKnown();

private:
    pronosto::testing::PrivateHome m_home;
};

void TestEditionExplain::initTestCase()
{
    QVERIFY2(m_home.isValid(), qPrintable(m_home.program()));
}

void TestEditionExplain::headToHeadBeforeGoalDifference2026()
{
    const QString results = m_home.predictions(u"2026"_s, QStringList{Group2026A, Group2026B} + Groups2026Rest);
    QVERIFY(!results.isEmpty());
    const ProgramRun r = m_home.run({u"--explain"_s, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith(QByteArray(Lines2026A + Lines2026B)));

    // The thirds after the groups, "THIRDS" for the letter and the rank for the place:
    //   Qatar (B: 4 points, 0, 2 goals) above South Africa (A: 4 points, -4) on goal difference,
    //   South Africa above the ten others (3 points each) on points; those ten level on points,
    //   goal difference and goals: fair play would decide among all ten, in the order of the groups.
    const qsizetype start = r.out.indexOf("THIRDS\t");
    QVERIFY(start > 0);
    const QList<QByteArray> thirds = r.out.mid(start).chopped(1).split('\n');
    QCOMPARE(thirds.size(), 12);
    QCOMPARE(thirds[0], "THIRDS\t1\tQatar\tgoal-difference\t0\t-4\t"_ba);
    QCOMPARE(thirds[1], "THIRDS\t2\tSouth Africa\tpoints\t4\t3\t"_ba);
    QList<QByteArray> rest;
    for (int k = 2; k < 12; ++k) {
        const QList<QByteArray> fields = thirds[k].split('\t');
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields[0], "THIRDS"_ba);
        QCOMPARE(fields[1], QByteArray::number(k + 1));
        rest << fields[2];
        // Nothing a prediction knows tells them apart: the criterion that would, and no figure.
        QCOMPARE(fields[3], k < 11 ? "fair-play"_ba : QByteArray());
        QCOMPARE(fields[4], QByteArray());
        QCOMPARE(fields[5], QByteArray());
    }
    QCOMPARE(rest.first(), "Haiti"_ba); // group C's third in the draw
    for (int k = 2; k < 11; ++k)
        QCOMPARE(thirds[k].split('\t').at(6), rest.join(','));
    QCOMPARE(thirds[11].split('\t').at(6), QByteArray());
}

void TestEditionExplain::goalDifferenceBeforeHeadToHead2022()
{
    const QString results = m_home.predictions(u"2022"_s, {Group2022A});
    QVERIFY(!results.isEmpty());
    const ProgramRun r = m_home.run({u"--explain"_s, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    // Only the group with a result; 2022 lets no third through, so no THIRDS line.
    QCOMPARE(r.out, Lines2022A);
}

void TestEditionExplain::anEditionNotKnown()
{
    const QString path = m_home.write(u"2030.ini"_s, "[PREFERENCES]\nLanguage=0\nEdition=2030\n");
    QVERIFY(!path.isEmpty());
    const ProgramRun r = m_home.run({u"--explain"_s, u"--results"_s, path});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY(r.err.contains("2030"));
}

QTEST_GUILESS_MAIN(TestEditionExplain)
#include "test_edition_explain.moc"
