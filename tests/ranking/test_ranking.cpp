// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Group tables by the shipped editions' tie-break orders, checked by hand: where head-to-head and
// the overall figures give different orders, where only a criterion a prediction cannot know would
// decide, and the best thirds across the groups.

#include "rankingfixture.h"

#include <QTest>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;
using editions::Criterion;

namespace {

// The rules a case is ranked by: a shipped edition's, or a made-up order.
ranking::Rules rulesNamed(const QString &name)
{
    if (name == u"lots"_s) {
        // The documentation's example order: nothing after the overall figures but lots.
        const Criterion order[]
            = { Criterion::Points, Criterion::GoalDifference, Criterion::GoalsFor, Criterion::Lots };
        return ranking::Rules::make(3, 1, order);
    }
    if (name == u"2026 without the second head-to-head"_s) {
        editions::Edition e = builtInEdition(2026);
        e.tieBreaks.removeAll(Criterion::HeadToHeadAgain);
        return ranking::groupRules(e);
    }
    return ranking::groupRules(builtInEdition(name.toInt()));
}

// "T1 1-0 T2" is a match played, "T1 - T2" one not played yet; teams by their names in draw order.
QList<ranking::Match> parseMatches(const QStringList &teams, const QStringList &matches)
{
    QList<ranking::Match> list;
    for (const QString &text : matches) {
        const QStringList words = text.split(u' ');
        ranking::Match m;
        m.team1 = int(teams.indexOf(words.first()));
        m.team2 = int(teams.indexOf(words.last()));
        const QStringList score = words[1].split(u'-');
        if (score.size() == 2 && !score[0].isEmpty() && !score[1].isEmpty()) {
            m.goals1 = score[0].toInt();
            m.goals2 = score[1].toInt();
        }
        list << m;
    }
    return list;
}

ranking::GroupTable thirdOnly(std::int32_t points, std::int32_t goalsFor, std::int32_t goalsAgainst)
{
    ranking::GroupTable table;
    table.teamCount = 4;
    ranking::Row &third = table.rows[2];
    third.team = 2;
    third.played = 3;
    third.points = points;
    third.goalsFor = goalsFor;
    third.goalsAgainst = goalsAgainst;
    return table;
}

} // namespace

class TestRanking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesFromTheEditions();
    void groupTables_data();
    void groupTables();
    void badGroups();
    void bestThirds();
};

void TestRanking::rulesFromTheEditions()
{
    const ranking::Rules rules2026 = ranking::groupRules(builtInEdition(2026));
    QCOMPARE(rules2026.procedure, editions::Procedure::InTurn);
    QCOMPARE(rules2026.criteria[1], Criterion::HeadToHeadPoints);
    QCOMPARE(ranking::groupRules(builtInEdition(2002)).procedure, editions::Procedure::Exchanges);
    const ranking::Rules thirds = ranking::thirdsRules(builtInEdition(2026));
    QCOMPARE((QList<Criterion>(thirds.criteria.begin(), thirds.criteria.begin() + thirds.criterionCount)),
        (QList<Criterion> { Criterion::Points, Criterion::GoalDifference, Criterion::GoalsFor,
            Criterion::FairPlay, Criterion::WorldRanking }));
}

void TestRanking::groupTables_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("teams"); // in draw order
    QTest::addColumn<QStringList>("matches"); // in the order of play
    QTest::addColumn<QString>("table"); // the table and what separates each place from the next

    const QStringList t = { u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s };

    // T1 beat T2 1-0, T3 1-0 and lost 0-1 to T4: 6 points, 2-1 in goals. T2 lost to T1 and beat T4
    // and T3 5-0 each: 6 points, 10-1. T4 4 points, T3 1. Level on points, T1 and T2 are ranked by
    // their own match in 2026 (T1 first) and by goal difference in 2022 and 2002 (T2, +9 to +1).
    const QStringList headToHeadFirst
        = { u"T1 1-0 T2"_s, u"T3 0-0 T4"_s, u"T1 1-0 T3"_s, u"T4 0-5 T2"_s, u"T4 1-0 T1"_s, u"T2 5-0 T3"_s };
    QTest::newRow("2026: head-to-head before goal difference")
        << u"2026"_s << t << headToHeadFirst
        << u"T1 | headToHeadPoints 3:0 among T1 T2 | T2 | points 6:4 | T4 | points 4:1 | T3"_s;
    QTest::newRow("2022: goal difference before head-to-head")
        << u"2022"_s << t << headToHeadFirst
        << u"T2 | goalDifference 9:1 | T1 | points 6:4 | T4 | points 4:1 | T3"_s;
    QTest::newRow("2002: goal difference before head-to-head")
        << u"2002"_s << t << headToHeadFirst
        << u"T2 | goalDifference 9:1 | T1 | points 6:4 | T4 | points 4:1 | T3"_s;

    // T1, T2 and T3 win against T4 (1-0, 3-0, 1-0) and beat each other in a circle: T1 1-0 T2,
    // T3 2-1 T1, T2 2-1 T3. Overall: 6 points each; T2 +3 (5-2), T1 +1 (3-2), T3 +1 (4-3).
    // Among the three: 3 points and difference 0 each; goals T3 3, T1 2, T2 2: T3 first. In 2026
    // the head-to-head criteria then start again between T1 and T2 alone, and T1 beat T2; without
    // that second round the overall goal difference puts T2 first. In 2022 the overall figures
    // decide: T2 on difference, then T3 above T1 on goals (4 to 3).
    const QStringList circle
        = { u"T1 1-0 T2"_s, u"T3 1-0 T4"_s, u"T1 1-2 T3"_s, u"T4 0-3 T2"_s, u"T4 0-1 T1"_s, u"T2 2-1 T3"_s };
    QTest::newRow("2026: head-to-head again between the two left level")
        << u"2026"_s << t << circle
        << u"T3 | headToHeadGoalsFor 3:2 among T1 T2 T3 | T1 | headToHeadPoints 3:0 among T1 T2 | T2 | points 6:0 | T4"_s;
    QTest::newRow("2026 without the second head-to-head: overall difference")
        << u"2026 without the second head-to-head"_s << t << circle
        << u"T3 | headToHeadGoalsFor 3:2 among T1 T2 T3 | T2 | goalDifference 3:1 | T1 | points 6:0 | T4"_s;
    QTest::newRow("2022: overall difference, then goals")
        << u"2022"_s << t << circle
        << u"T2 | goalDifference 3:1 | T3 | goalsFor 4:3 | T1 | points 6:0 | T4"_s;

    // All four on 4 points with difference 0; Senegal and Uruguay scored 3, France and Denmark 2.
    // Uruguay beat Senegal 2-1, France beat Denmark 1-0.
    // 2002: one block of four (same points), whose matches are the whole group's: the pairs stay as
    // the exchanges leave them. 2022: goals scored splits the pairs, then each pair's own match.
    // 2026: among all four (level on points) goals scored splits the pairs, then head-to-head again
    // within each pair; without that second round, nothing known separates them: fair play would.
    const QStringList groupA = { u"France"_s, u"Denmark"_s, u"Senegal"_s, u"Uruguay"_s };
    const QStringList twoPairs
        = { u"France 1-2 Senegal"_s, u"Uruguay 1-2 Denmark"_s, u"Denmark 0-0 Senegal"_s,
              u"France 0-0 Uruguay"_s, u"Denmark 0-1 France"_s, u"Senegal 1-2 Uruguay"_s };
    QTest::newRow("2002: two pairs on the same points")
        << u"2002"_s << groupA << twoPairs
        << u"Senegal | level | Uruguay | goalsFor 3:2 | France | level | Denmark"_s;
    QTest::newRow("2022: two pairs on the same points")
        << u"2022"_s << groupA << twoPairs
        << u"Uruguay | headToHeadPoints 3:0 among Senegal Uruguay | Senegal | goalsFor 3:2 | France | "
           u"headToHeadPoints 3:0 among France Denmark | Denmark"_s;
    QTest::newRow("2026: two pairs on the same points")
        << u"2026"_s << groupA << twoPairs
        << u"Uruguay | headToHeadPoints 3:0 among Senegal Uruguay | Senegal | headToHeadGoalsFor 3:2 among "
           u"France "
           u"Denmark Senegal Uruguay | France | headToHeadPoints 3:0 among France Denmark | Denmark"_s;
    QTest::newRow("2026 without the second head-to-head: two pairs")
        << u"2026 without the second head-to-head"_s << groupA << twoPairs
        << u"Senegal | level, fairPlay would decide | Uruguay | headToHeadGoalsFor 3:2 among France Denmark "
           u"Senegal "
           u"Uruguay | France | level, fairPlay would decide | Denmark"_s;

    // T2 and T4 drew 1-1 and both won their other matches 2-0 and 1-0: 7 points, 4-1 each, and
    // level among themselves. Only fair play (2026, 2022) or lots would tell them apart: they stay
    // in draw order, T2 above T4, with T1 (3 points) and T3 (0) below.
    const QStringList levelPair
        = { u"T1 0-2 T2"_s, u"T3 0-1 T4"_s, u"T1 1-0 T3"_s, u"T4 1-1 T2"_s, u"T4 2-0 T1"_s, u"T2 1-0 T3"_s };
    QTest::newRow("2026: only fair play would decide")
        << u"2026"_s << t << levelPair
        << u"T2 | level, fairPlay would decide | T4 | points 7:3 | T1 | points 3:0 | T3"_s;
    QTest::newRow("2022: only fair play would decide")
        << u"2022"_s << t << levelPair
        << u"T2 | level, fairPlay would decide | T4 | points 7:3 | T1 | points 3:0 | T3"_s;
    QTest::newRow("lots would decide")
        << u"lots"_s << t << levelPair
        << u"T2 | level, lots would decide | T4 | points 7:3 | T1 | points 3:0 | T3"_s;

    // After the first matchday only (T1 1-0 T2, T3 0-0 T4): T3 and T4 level on everything, their
    // draw decides nothing; the other matches count for nothing.
    const QStringList firstDay
        = { u"T1 1-0 T2"_s, u"T3 0-0 T4"_s, u"T1 - T3"_s, u"T4 - T2"_s, u"T4 - T1"_s, u"T2 - T3"_s };
    QTest::newRow("2026: matches not played yet")
        << u"2026"_s << t << firstDay
        << u"T1 | points 3:1 | T3 | level, fairPlay would decide | T4 | points 1:0 | T2"_s;
    // Nothing played: everyone level, in draw order.
    QTest::newRow("2026: nothing played") << u"2026"_s << t << QStringList { u"T1 - T2"_s, u"T3 - T4"_s }
                                          << u"T1 | level, fairPlay would decide | T2 | level, fairPlay "
                                             u"would decide | T3 | level, fairPlay would "
                                             u"decide | T4"_s;
}

void TestRanking::groupTables()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, teams);
    QFETCH(QStringList, matches);
    QFETCH(QString, table);
    const QList<ranking::Match> list = parseMatches(teams, matches);
    ranking::GroupTable ranked;
    QVERIFY(ranking::rankGroup(rulesNamed(rules), int(teams.size()), list, ranked));
    QCOMPARE(describe(ranked, teams), table);
}

void TestRanking::badGroups()
{
    const ranking::Rules rules = rulesNamed(u"2026"_s);
    ranking::GroupTable table;
    const ranking::Match outside[] = { { 0, 4, 1, 0 } };
    QVERIFY(!ranking::rankGroup(rules, 4, outside, table));
    QCOMPARE(table.teamCount, 0);
    QVERIFY(!ranking::rankGroup(rules, ranking::MaxTeams + 1, {}, table));
    // Two teams, one match: the smallest group.
    const ranking::Match one[] = { { 0, 1, 0, 2 } };
    QVERIFY(ranking::rankGroup(rules, 2, one, table));
    QCOMPARE(describe(table, { u"A"_s, u"B"_s }), u"B | points 3:0 | A"_s);
}

void TestRanking::bestThirds()
{
    // The thirds of groups A to L by points, goal difference and goals (2026: then fair play and the
    // world ranking). D (6 points) and H (4, +2) lead; A and C are level on everything (4, +1, 3
    // goals) and stay in group order; then B and I (3, 0, 2 goals), level; F above E on goals (3 to
    // 2, both -1); E and K level (3, -1, 2) on the line between the eighth and the ninth, where only
    // fair play would decide; then J, G, L on points.
    const std::array<ranking::GroupTable, 12> groups = {
        thirdOnly(4, 3, 2), // A
        thirdOnly(3, 2, 2), // B
        thirdOnly(4, 3, 2), // C
        thirdOnly(6, 4, 2), // D
        thirdOnly(3, 2, 3), // E
        thirdOnly(3, 3, 4), // F
        thirdOnly(1, 1, 4), // G
        thirdOnly(4, 3, 1), // H
        thirdOnly(3, 2, 2), // I
        thirdOnly(2, 2, 3), // J
        thirdOnly(3, 2, 3), // K
        thirdOnly(0, 0, 5), // L
    };
    const editions::Edition e = builtInEdition(2026);
    QCOMPARE(e.thirds.qualify, 8);
    ranking::ThirdsTable table;
    ranking::rankThirds(ranking::thirdsRules(e), groups, table);

    QStringList groupNames;
    for (const editions::Group &g : e.groups)
        groupNames << QString(g.letter);
    QStringList got;
    for (int p = 0; p < table.count; ++p) {
        if (p > 0)
            got << describe(table.separations[size_t(p - 1)], {});
        got << groupNames[table.rows[size_t(p)].group];
    }
    QCOMPARE(got.join(u" | "_s),
        u"D | points 6:4 | H | goalDifference 2:1 | A | level, fairPlay would decide | C | points 4:3 | B | "
        u"level, fairPlay would decide | I | goalDifference 0:-1 | F | goalsFor 3:2 | E | level, fairPlay "
        u"would decide | K | points 3:2 | J | points 2:1 | G | points 1:0 | L"_s);
    // The eighth place, the last that goes through, is E's only as long as fair play is not known.
    const ranking::Separation &line = table.separations[size_t(e.thirds.qualify - 1)];
    QVERIFY(line.level);
    QCOMPARE(line.criterion, std::optional<Criterion>(Criterion::FairPlay));
}

QTEST_GUILESS_MAIN(TestRanking)
#include "test_ranking.moc"
