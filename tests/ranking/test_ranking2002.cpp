// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ranking by the 2002 edition's rules against the tournament model, which has always ranked
// 2002: the same tables, figure for figure and in the same order (quirks included), and the same
// reasons between places, for tens of thousands of random groups typed into the model.

#include "../support/explanationcases.h"
#include "model/explanation.h"
#include "model/tournament.h"
#include "rankingfixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;
using EditionCriterion = editions::Criterion;

namespace {

constexpr int RandomGroups = 40000;

// The model's word for a criterion of the 2002 order.
QString modelWord(const ranking::Separation &s)
{
    if (s.level)
        return s.criterion ? u"level, but "_s + editions::criterionName(*s.criterion) : u"level"_s;
    switch (*s.criterion) {
    case EditionCriterion::Points:
        return u"points"_s;
    case EditionCriterion::GoalDifference:
        return u"goal-difference"_s;
    case EditionCriterion::GoalsFor:
        return u"goals-scored"_s;
    case EditionCriterion::HeadToHeadPoints:
        return u"tie-points"_s;
    case EditionCriterion::HeadToHeadGoalDifference:
        return u"tie-goal-difference"_s;
    case EditionCriterion::HeadToHeadGoalsFor:
        return u"tie-goals-scored"_s;
    default:
        return editions::criterionName(*s.criterion);
    }
}

// One table as the model shows it and as the ranking gives it, in one form: each place's name and
// figures (points, played, won, drawn, lost, for, against, difference), then each separation with
// its figures and the places of the teams concerned.
QStringList modelLines(const Tournament &t, int group)
{
    QStringList lines;
    const GroupTableRecord &table = t.groupTable(group);
    for (const GroupStandingsRecord &r : table.records) {
        lines << u"%1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(r.TeamName)
                     .arg(r.Points)
                     .arg(r.Played)
                     .arg(r.Wins)
                     .arg(r.Ties)
                     .arg(r.Losses)
                     .arg(r.GoalsFor)
                     .arg(r.GoalsAgainst)
                     .arg(r.PlusMinus);
    }
    const auto separations = explainGroup(t, group);
    if (!separations)
        return lines << u"(never computed)"_s;
    for (const Separation &s : *separations) {
        QStringList places;
        for (int p : s.concerned)
            places << QString::number(p);
        std::sort(places.begin(), places.end());
        lines << u"%1 %2:%3 [%4]"_s.arg(criterionWord(s.criterion))
                     .arg(s.upper)
                     .arg(s.lower)
                     .arg(places.join(u' '));
    }
    return lines;
}

QStringList rankingLines(const ranking::GroupTable &table, const QStringList &names)
{
    QStringList lines;
    for (int p = 0; p < table.teamCount; ++p) {
        const ranking::Row &r = table.rows[size_t(p)];
        lines << u"%1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(names[r.team])
                     .arg(r.points)
                     .arg(r.played)
                     .arg(r.wins)
                     .arg(r.draws)
                     .arg(r.losses)
                     .arg(r.goalsFor)
                     .arg(r.goalsAgainst)
                     .arg(r.goalDifference());
    }
    for (int p = 0; p + 1 < table.teamCount; ++p) {
        const ranking::Separation &s = table.separations[size_t(p)];
        QStringList places;
        for (int q = 0; q < table.teamCount; ++q) {
            if ((s.concerned >> table.rows[size_t(q)].team) & 1u)
                places << QString::number(q + 1);
        }
        lines << u"%1 %2:%3 [%4]"_s.arg(modelWord(s)).arg(s.upper).arg(s.lower).arg(places.join(u' '));
    }
    return lines;
}

// A score as a user may type it: 0 to 6 goals, now and then with a leading zero, or nothing.
// The kind of group decides how close the teams come: wide scores, only 0 and 1 (many full ties),
// many draws, or most matches left open.
struct GroupDraw
{
    QRandomGenerator &random;
    int kind = 0;

    QString box(int goals)
    {
        if (goals < 0)
            return QString();
        return (random.bounded(25) == 0 ? u"0"_s : QString()) + QString::number(goals);
    }

    // The two box texts of a match.
    std::pair<QString, QString> match()
    {
        const int open = kind == 3 ? 50 : 12; // per cent of matches not (fully) played
        if (int(random.bounded(100)) < open) {
            switch (random.bounded(3)) {
            case 0:
                return { QString(), QString() };
            case 1:
                return { box(int(random.bounded(7))), QString() };
            default:
                return { QString(), box(int(random.bounded(7))) };
            }
        }
        int a = 0;
        int b = 0;
        switch (kind) {
        case 0:
            a = int(random.bounded(7));
            b = int(random.bounded(7));
            break;
        case 1:
            a = int(random.bounded(2));
            b = int(random.bounded(2));
            break;
        default:
            a = int(random.bounded(3));
            b = random.bounded(2) ? a : int(random.bounded(3));
            break;
        }
        return { box(a), box(b) };
    }
};

std::int32_t goalsOf(const QString &text)
{
    return text.isEmpty() ? -1 : text.toInt();
}

} // namespace

class TestRanking2002 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theModelsCases_data();
    void theModelsCases();
    void sameAsTheModelForRandomGroups();
};

void TestRanking2002::theModelsCases_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("separations");
    for (const ExplanationCase &c : groupAExplanationCases()) {
        QStringList separations;
        for (const ExpectedSeparation &s : c.separations)
            separations
                << u"%1 %2:%3 [%4]"_s.arg(s.criterion).arg(s.upper).arg(s.lower).arg(s.concerned.join(u' '));
        QTest::newRow(c.name) << c.results << c.table << separations;
    }
}

// The cases the model's explanations are held to, through the ranking by the 2002 file's rules.
void TestRanking2002::theModelsCases()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, table);
    QFETCH(QStringList, separations);
    const editions::Edition e = builtInEdition(2002);
    EditionGroup a = editionGroup(e, 0);
    for (int m = 0; m < results.size(); ++m) {
        const QStringList sides = results[m].split(u'-');
        a.matches[m].goals1 = goalsOf(sides.value(0));
        a.matches[m].goals2 = goalsOf(sides.value(1));
    }
    ranking::GroupTable ranked;
    QVERIFY(ranking::rankGroup(ranking::groupRules(e), int(a.teams.size()), a.matches, ranked));
    QStringList names;
    QStringList got;
    for (int p = 0; p < ranked.teamCount; ++p)
        names << a.names[ranked.rows[size_t(p)].team];
    for (int p = 0; p + 1 < ranked.teamCount; ++p) {
        const ranking::Separation &s = ranked.separations[size_t(p)];
        QStringList concerned;
        for (int q = 0; q < ranked.teamCount; ++q) {
            if ((s.concerned >> ranked.rows[size_t(q)].team) & 1u)
                concerned << names[q];
        }
        got << u"%1 %2:%3 [%4]"_s.arg(modelWord(s)).arg(s.upper).arg(s.lower).arg(concerned.join(u' '));
    }
    QCOMPARE(names, table);
    QCOMPARE(got, separations);
}

// Random groups typed into the model, as a user types them, and ranked from the same scores by
// the 2002 file's rules: the model's table and its explanations are the reference.
// PRONOSTO_TEST_SEED repeats a run.
void TestRanking2002::sameAsTheModelForRandomGroups()
{
    const editions::Edition e = builtInEdition(2002);
    const ranking::Rules rules = ranking::groupRules(e);
    QList<EditionGroup> groups;
    for (int g = 0; g < GroupCount; ++g)
        groups << editionGroup(e, g);

    bool given = false;
    const quint32 seed = qEnvironmentVariableIsSet("PRONOSTO_TEST_SEED")
        ? quint32(qEnvironmentVariableIntValue("PRONOSTO_TEST_SEED", &given))
        : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    Tournament t;
    for (int n = 0; n < RandomGroups; ++n) {
        const int g = int(random.bounded(GroupCount));
        GroupDraw draw { random, int(random.bounded(4)) };
        EditionGroup group = groups[g];
        // Ties are what the ranking is about: a group whose teams all differ in points is drawn
        // again, most of the time, and one group in three is drawn until all four are level on
        // points (where blocks of four and two pairs on the same points come from).
        std::array<std::pair<QString, QString>, GroupMatchCount> boxes;
        const bool allLevel = random.bounded(3) == 0;
        for (int attempt = 0; attempt < (allLevel ? 200 : 10); ++attempt) {
            std::array<int, 4> points {};
            for (int m = 0; m < GroupMatchCount; ++m) {
                boxes[size_t(m)] = draw.match();
                const auto &[s1, s2] = boxes[size_t(m)];
                if (s1.isEmpty() || s2.isEmpty())
                    continue;
                const int a = goalsOf(s1);
                const int b = goalsOf(s2);
                points[size_t(group.matches[m].team1)] += a > b ? 3 : a == b ? 1 : 0;
                points[size_t(group.matches[m].team2)] += b > a ? 3 : a == b ? 1 : 0;
            }
            std::sort(points.begin(), points.end());
            if (allLevel ? points.front() == points.back()
                         : std::adjacent_find(points.begin(), points.end()) != points.end())
                break;
        }
        QStringList typed;
        for (int m = 1; m <= GroupMatchCount; ++m) {
            const auto &[s1, s2] = boxes[size_t(m - 1)];
            t.setGroupScore(g, m, 1, s1);
            t.setGroupScore(g, m, 2, s2);
            typed << s1 + u'-' + s2;
            if (!s1.isEmpty() && !s2.isEmpty()) {
                group.matches[m - 1].goals1 = goalsOf(s1);
                group.matches[m - 1].goals2 = goalsOf(s2);
            }
        }
        ranking::GroupTable ranked;
        QVERIFY(ranking::rankGroup(rules, int(group.teams.size()), group.matches, ranked));
        const QStringList expected = modelLines(t, g);
        const QStringList got = rankingLines(ranked, group.names);
        if (got != expected) {
            QFAIL(qPrintable(
                u"seed %1 (PRONOSTO_TEST_SEED=%1 repeats it), group %2 of the run, group %3, results %4\n"
                u"model:   %5\nranking: %6"_s.arg(seed)
                    .arg(n)
                    .arg(groupLetter(g))
                    .arg(typed.join(u", "_s))
                    .arg(expected.join(u" / "_s), got.join(u" / "_s))));
        }
    }
}

QTEST_GUILESS_MAIN(TestRanking2002)
#include "test_ranking2002.moc"
