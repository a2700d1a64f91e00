// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a team needs, against brute force: for every combination of scores in the open matches,
// the table the program itself computes when those scores are typed into its boxes. The reference
// knows nothing of how the analysis sums up; it only types scores and reads the table.

#include "modelfixture.h"

#include "model/explanation.h"
#include "model/groupneeds.h"

#include <QFile>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QTest>

#include <map>
#include <set>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;
using needs::Analysis;
using needs::PlaceSet;
using needs::Result;
using needs::Score;

namespace {

// One combination of scores in the open matches, and what the program's table made of it.
struct Trial
{
    std::vector<Score> open;
    std::array<int, 4> place{};          // by listing index
    std::array<int, 4> teamAt{};         // listing index at each place
    std::array<Criterion, 3> separations{}; // between places 1|2, 2|3, 3|4
};

struct Reference
{
    std::vector<int> open; // match indexes (0-based), fixture order
    std::vector<Trial> trials;
};

int listingIndex(int group, const QString &name)
{
    for (int k = 0; k < 4; ++k) {
        if (teams::englishName(teams::listing(group)[size_t(k)]) == name)
            return k;
    }
    return -1;
}

// Types every combination of 0..maxGoals goals into the open boxes of a model, one after another.
Reference bruteForce(int group, const QStringList &results, int maxGoals = needs::FullMaxGoals)
{
    Reference ref;
    Tournament t;
    enterGroup(t, group, results);
    for (int m = 0; m < results.size(); ++m) {
        if (results[m].isEmpty())
            ref.open.push_back(m);
    }
    const int k = int(ref.open.size());
    std::vector<int> digits(size_t(2 * k), 0);
    for (;;) {
        Trial trial;
        for (int i = 0; i < k; ++i) {
            const Score s{digits[size_t(2 * i)], digits[size_t(2 * i + 1)]};
            trial.open.push_back(s);
            t.setGroupScore(group, ref.open[size_t(i)] + 1, 1, QString::number(s.goals1));
            t.setGroupScore(group, ref.open[size_t(i)] + 1, 2, QString::number(s.goals2));
        }
        for (int p = 1; p <= 4; ++p) {
            const int k2 = listingIndex(group, t.groupName(group, p));
            trial.place[size_t(k2)] = p;
            trial.teamAt[size_t(p - 1)] = k2;
        }
        const auto separations = explainGroup(t, group);
        for (int p = 0; p < 3; ++p)
            trial.separations[size_t(p)] = (*separations)[size_t(p)].criterion;
        ref.trials.push_back(std::move(trial));
        int d = 2 * k - 1;
        while (d >= 0 && digits[size_t(d)] == maxGoals)
            digits[size_t(d--)] = 0;
        if (d < 0)
            break;
        ++digits[size_t(d)];
    }
    return ref;
}

Analysis analysisOf(int group, const QStringList &results, int index)
{
    Tournament t;
    enterGroup(t, group, results);
    return needs::analyseTeam(t, teams::listing(group)[size_t(index)]);
}

int classOf(const std::vector<Score> &open)
{
    int c = 0;
    for (const Score &s : open)
        c = c * 3 + static_cast<int>(needs::resultOf(s));
    return c;
}

// Checks one team's analysis against the reference; returns the first disagreement, or nothing.
QString disagreement(int group, const Reference &ref, const Analysis &a, int team)
{
    if (a.open != ref.open)
        return u"open matches differ"_s;
    // The places per outcome class, and where the team stands overall.
    std::vector<PlaceSet> classPlaces(size_t(a.classCount()), 0);
    bool allThrough = true;
    bool noneThrough = true;
    for (const Trial &trial : ref.trials) {
        const int p = trial.place[size_t(team)];
        classPlaces[size_t(classOf(trial.open))] |= needs::placeBit(p);
        allThrough = allThrough && p <= 2;
        noneThrough = noneThrough && p > 2;
    }
    if (classPlaces != a.classPlaces)
        return u"places per class differ"_s;
    const needs::Status status = allThrough    ? needs::Status::Through
                                 : noneThrough ? needs::Status::Out
                                               : needs::Status::Depends;
    if (status != a.status)
        return u"status differs"_s;
    PlaceSet places = 0;
    for (PlaceSet p : classPlaces)
        places |= p;
    if (places != a.places)
        return u"places differ"_s;
    const needs::Aim aim = status == needs::Status::Depends ? needs::Aim::Qualify
                           : status == needs::Status::Through && (places & 1u) && places != 1u
                               ? needs::Aim::FirstPlace
                               : needs::Aim::None;
    if (aim != a.aim)
        return u"aim differs"_s;
    if (aim == needs::Aim::None)
        return a.clauses.empty() && a.byPoints.empty() ? QString() : u"clauses without an aim"_s;
    const auto reached = [aim](int p) { return aim == needs::Aim::Qualify ? p <= 2 : p == 1; };

    // The team's own open matches, and a result seen from its side.
    const int key = teams::listing(group)[size_t(team)];
    std::vector<int> own;
    for (int i = 0; i < int(ref.open.size()); ++i) {
        if (teams::fixtureTeam(group, ref.open[size_t(i)] + 1, 1) == key
            || teams::fixtureTeam(group, ref.open[size_t(i)] + 1, 2) == key)
            own.push_back(i);
    }
    if (int(own.size()) != a.ownOpenCount)
        return u"own open matches differ"_s;
    const auto fromTeam = [&](const Trial &trial, int i) {
        const Result r = needs::resultOf(trial.open[size_t(i)]);
        if (r == Result::Draw || teams::fixtureTeam(group, ref.open[size_t(i)] + 1, 1) == key)
            return r;
        return r == Result::Side1 ? Result::Side2 : Result::Side1;
    };

    if (own.size() >= 2) {
        // By the points taken from the team's own matches.
        std::map<int, std::pair<bool, bool>> seen;
        for (const Trial &trial : ref.trials) {
            int points = 0;
            for (int i : own) {
                const Result r = fromTeam(trial, i);
                points += r == Result::Side1 ? 3 : r == Result::Draw ? 1 : 0;
            }
            auto &s = seen[points];
            (reached(trial.place[size_t(team)]) ? s.first : s.second) = true;
        }
        if (!a.clauses.empty() || a.byPoints.size() != seen.size())
            return u"points verdicts differ"_s;
        size_t n = 0;
        for (const auto &[points, s] : seen) {
            const needs::PointsVerdict &v = a.byPoints[n++];
            const auto kind = s.first && s.second ? needs::PointsVerdict::Depends
                              : s.first           ? needs::PointsVerdict::Always
                                                  : needs::PointsVerdict::Never;
            if (v.points != points || v.kind != kind)
                return u"points verdict for %1 differs"_s.arg(points);
        }
        return QString();
    }

    if (a.clauses.size() != (own.empty() ? 1u : 3u))
        return u"clause count differs"_s;
    std::map<int, std::pair<bool, bool>> classSeen;                  // class -> (some reached, some not)
    std::vector<std::pair<bool, bool>> clauseSeen(a.clauses.size()); // (some reached, some not)
    std::vector<bool> clauseAllFirst(a.clauses.size(), true);
    std::set<int> maybeClasses;
    for (const Trial &trial : ref.trials) {
        const size_t c = own.empty() ? 0 : static_cast<size_t>(fromTeam(trial, own.front()));
        const needs::Clause &clause = a.clauses[c];
        if (!own.empty() && clause.own != static_cast<Result>(c))
            return u"clause order differs"_s;
        const int p = trial.place[size_t(team)];
        const bool yes = reached(p);
        const bool sure = clause.sure.holds(trial.open);
        const bool maybe = clause.maybe.holds(trial.open);
        if (!clause.unknown.isEmpty())
            return u"an outcome left to fair play or lots, which this ranking never does"_s;
        if (clause.always && !yes)
            return u"clause %1 always reaches the aim, but not with these scores"_s.arg(c);
        if (sure && !yes)
            return u"clause %1 says the aim is reached, the table says no"_s.arg(c);
        if (yes && !sure && !clause.always && !maybe)
            return u"clause %1 misses scores that reach the aim"_s.arg(c);
        if (clause.unless && clause.except.holds(trial.open) == yes)
            return u"clause %1: what it must not come to is wrong"_s.arg(c);
        if (maybe)
            maybeClasses.insert(classOf(trial.open));
        auto &seen = classSeen[classOf(trial.open)];
        (yes ? seen.first : seen.second) = true;
        (yes ? clauseSeen[c].first : clauseSeen[c].second) = true;
        clauseAllFirst[c] = clauseAllFirst[c] && p == 1;
    }
    for (int c : maybeClasses) {
        if (!(classSeen[c].first && classSeen[c].second))
            return u"class %1 said to depend on the goals, but they do not decide it"_s.arg(c);
    }
    for (size_t c = 0; c < a.clauses.size(); ++c) {
        const needs::Clause &clause = a.clauses[c];
        if (clause.always != !clauseSeen[c].second)
            return u"clause %1: always differs"_s.arg(c);
        if (clause.never() != !clauseSeen[c].first)
            return u"clause %1: never differs"_s.arg(c);
        if (clause.first != (aim == needs::Aim::Qualify && clauseAllFirst[c]))
            return u"clause %1: first place differs"_s.arg(c);
    }
    return QString();
}

// The criteria that decided between places 2 and 3 with the team in one of them: what the
// situation puts to the test for it.
std::set<Criterion> boundaryCriteria(const Reference &ref, int team)
{
    std::set<Criterion> criteria;
    for (const Trial &trial : ref.trials) {
        if (trial.teamAt[1] == team || trial.teamAt[2] == team)
            criteria.insert(trial.separations[1]);
    }
    return criteria;
}

// The real results of 2002, built into the program: "GameN=a-b" per group section.
QStringList actualGroup(int group)
{
    QFile file(QStringLiteral(PRONOSTO_ACTUAL_RESULTS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QStringList results;
    bool inGroup = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(u'['))
            inGroup = line == u"[GROUP "_s + groupLetter(group) + u']';
        else if (inGroup && line.startsWith(u"Game"_s))
            results << line.section(u'=', 1);
    }
    return results;
}

} // namespace

Q_DECLARE_METATYPE(Criterion)

class TestNeeds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithBruteForce_data();
    void agreesWithBruteForce();
    void realGroupABeforeItsLastRound();
    void manyOpenMatchesExamineFewerGoals();
    void boxesThatAreNoScoreLeaveTheMatchOpen();
    void levelLeftToLotsIsSaid();
    void knockoutPath();
};

// Group A lists France, Denmark, Senegal, Uruguay and plays France-Senegal, Uruguay-Denmark,
// Denmark-Senegal, France-Uruguay, Denmark-France, Senegal-Uruguay. "" is a match still open.
// `team` and `criterion`: the situation makes that criterion decide between places 2 and 3 with
// that team (listing index) in one of them, for some scores.
void TestNeeds::agreesWithBruteForce_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("team");
    QTest::addColumn<Criterion>("criterion");
    for (int g = 0; g < GroupCount; ++g) {
        QStringList results = actualGroup(g);
        QVERIFY2(results.size() == 6, "the built-in actual results are read");
        results[4] = results[5] = QString();
        QTest::addRow("2002 group %c before its last round", char('A' + g))
            << g << results << 0 << Criterion::Points;
    }
    // Made up. France and Denmark on 4 points after two rounds with the same goal difference, both
    // playing each other last: the margin of Denmark-France decides between them.
    QTest::newRow("goal difference decides") << 0 << QStringList{u"1-0"_s, u"0-1"_s, u"0-0"_s, u"0-0"_s, {}, {}} << 0
                                             << Criterion::GoalDifference;
    // Senegal (2 goals for, 2 against) and Uruguay (1 for, 1 against) level before they meet: a
    // draw leaves the difference equal and the goals scored decide, unless France or Denmark pass.
    QTest::newRow("goals scored decide") << 0 << QStringList{u"2-2"_s, u"1-1"_s, u"0-0"_s, u"0-0"_s, {}, {}} << 2
                                         << Criterion::GoalsScored;
    // France beat Senegal; both can end level on points, difference and goals: their match decides.
    QTest::newRow("head-to-head decides") << 0 << QStringList{u"1-0"_s, u"1-1"_s, u"0-0"_s, u"0-1"_s, {}, {}} << 2
                                          << Criterion::TiePoints;
    // Denmark won both: through, first place still open. Uruguay lost both: out.
    QTest::newRow("one through, one out") << 0 << QStringList{u"0-0"_s, u"0-2"_s, u"2-0"_s, u"1-0"_s, {}, {}} << 1
                                          << Criterion::Points;
    // France has played all three; the other two matches decide for it.
    QTest::newRow("a team without an open match") << 0 << QStringList{u"1-1"_s, {}, u"0-1"_s, u"2-1"_s, u"0-1"_s, {}}
                                                   << 0 << Criterion::Points;
    // France has played all three, and several ways of the other two matches see it through.
    QTest::newRow("several ways") << 0 << QStringList{u"0-0"_s, {}, u"0-0"_s, u"2-0"_s, u"1-0"_s, {}} << 0
                                  << Criterion::GoalDifference;
    // France still plays two: what it needs is counted in points.
    QTest::newRow("a team with two open matches") << 0 << QStringList{{}, u"1-1"_s, u"2-1"_s, {}, u"1-0"_s, u"0-0"_s}
                                                  << 0 << Criterion::Points;
}

void TestNeeds::agreesWithBruteForce()
{
    QFETCH(int, group);
    QFETCH(QStringList, results);
    QFETCH(int, team);
    QFETCH(Criterion, criterion);
    const Reference ref = bruteForce(group, results);
    QVERIFY(!ref.trials.empty());
    const std::set<Criterion> decided = boundaryCriteria(ref, team);
    QVERIFY2(decided.count(criterion), "the situation does not put the criterion to the test");
    for (int k = 0; k < 4; ++k) {
        const Analysis a = analysisOf(group, results, k);
        const QString problem = disagreement(group, ref, a, k);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(teams::englishName(teams::listing(group)[size_t(k)]) + u": "_s + problem));
    }
}

// Group A on the morning of 11 June 2002, as the public record has it (FIFA's match reports; the
// RSSSF page on the 2002 final tournament): France 0-1 Senegal, Uruguay 1-2 Denmark, Denmark 1-1
// Senegal, France 0-0 Uruguay. Denmark 4 points (3-2), Senegal 4 (2-1), Uruguay 1 (1-2), France 1
// (0-1); Denmark-France and Senegal-Uruguay to play. By hand:
// - Senegal: a win (7 points, only Denmark can reach 7) or a draw (5; France and Uruguay cannot
//   pass) takes them through. Beaten, they have 4 like Uruguay; with Denmark on 5 or 7 they are
//   third: a one-goal defeat leaves both on goal difference 0 and equal goals (Uruguay score one
//   more each time Senegal score), and Uruguay won the match between them. If France beat Denmark
//   all four have 4 points and the goals decide.
// - France: a draw (2 points) or a defeat leaves them last or third: out. A win by two goals or more
//   lifts them above Denmark on goal difference (France -1 + m, Denmark +1 - m); with Senegal not
//   beaten, Uruguay stay below, so France go through. A one-goal win leaves France and Denmark on
//   difference 0 with Denmark ahead on goals (3 + g against 1 + g), unless Uruguay also win and the
//   four are level on points.
void TestNeeds::realGroupABeforeItsLastRound()
{
    QStringList results = actualGroup(0);
    results[4] = results[5] = QString();
    QCOMPARE(results.first(4), (QStringList{u"0-1"_s, u"1-2"_s, u"1-1"_s, u"0-0"_s}));
    const int win = static_cast<int>(Result::Side1);
    const int draw = static_cast<int>(Result::Draw);
    const int loss = static_cast<int>(Result::Side2);
    constexpr int DenmarkFrance = 0; // the open matches: Denmark-France, then Senegal-Uruguay
    constexpr int SenegalUruguay = 1;

    const Analysis senegal = analysisOf(0, results, 2);
    QCOMPARE(senegal.status, needs::Status::Depends);
    QCOMPARE(senegal.ownOpen, SenegalUruguay);
    QVERIFY(senegal.clauses[size_t(win)].always);
    QVERIFY(senegal.clauses[size_t(draw)].always);
    const needs::Clause &beaten = senegal.clauses[size_t(loss)];
    QVERIFY(beaten.sure.isEmpty());
    QCOMPARE(beaten.maybe.terms.size(), 1u);
    QCOMPARE(beaten.maybe.terms[0].literals.size(), 1u);
    QCOMPARE(beaten.maybe.terms[0].literals[0].open, DenmarkFrance);
    QCOMPARE(beaten.maybe.terms[0].literals[0].results, needs::resultBit(Result::Side2));

    const Analysis france = analysisOf(0, results, 0);
    QCOMPARE(france.ownOpen, DenmarkFrance);
    QVERIFY(france.clauses[size_t(draw)].never());
    QVERIFY(france.clauses[size_t(loss)].never());
    const needs::Clause &winning = france.clauses[size_t(win)];
    QCOMPARE(winning.sure.terms.size(), 1u);
    const std::vector<needs::MatchLiteral> &need = winning.sure.terms[0].literals;
    QCOMPARE(need.size(), 2u);
    QCOMPARE(need[0].open, DenmarkFrance); // France (side 2) by two goals or more
    QVERIFY(need[0].bounded && need[0].bounded->result == Result::Side2 && need[0].bounded->atLeast
            && need[0].bounded->n == 2);
    QCOMPARE(need[1].open, SenegalUruguay); // Senegal not beaten
    QCOMPARE(need[1].results, needs::resultBit(Result::Side1) | needs::resultBit(Result::Draw));
    QCOMPARE(winning.maybe.terms.size(), 1u);
    QCOMPARE(winning.maybe.terms[0].literals[0].results, needs::resultBit(Result::Side2));

    // The places per class of Senegal (rows: Denmark-France, then Senegal-Uruguay; 1, X, 2).
    const std::vector<PlaceSet> places = {0b0011, 0b0010, 0b0100, 0b0001, 0b0011,
                                          0b0100, 0b0001, 0b0001, 0b1110};
    QCOMPARE(senegal.classPlaces, places);
}

void TestNeeds::manyOpenMatchesExamineFewerGoals()
{
    // Three open matches in full (49 to the power 3); beyond, fewer goals for every match alike.
    const int expected[] = {6, 6, 6, 6, 3, 2, 1};
    for (int k = 0; k <= 6; ++k)
        QCOMPARE(needs::maxGoalsFor(k), expected[k]);
    // Before any match: every place is open to every team, and the analysis still agrees with
    // the program's tables over the scores it examined.
    const QStringList results(6);
    const Reference ref = bruteForce(0, results, 1);
    for (int k = 0; k < 4; ++k) {
        const Analysis a = analysisOf(0, results, k);
        QCOMPARE(a.maxGoals, 1);
        QCOMPARE(a.places, PlaceSet(0b1111));
        const QString problem = disagreement(0, ref, a, k);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void TestNeeds::boxesThatAreNoScoreLeaveTheMatchOpen()
{
    Tournament t;
    t.setGroupScore(0, 1, 1, u"1"_s);          // one side only
    t.setGroupScore(0, 2, 1, u"x1"_s);         // not a number (a hand-edited file)
    t.setGroupScore(0, 2, 2, u"0"_s);
    t.setGroupScore(0, 3, 1, u"2"_s);
    t.setGroupScore(0, 3, 2, u"1"_s);
    const needs::GroupSituation situation = needs::groupSituation(t, 0);
    QCOMPARE(situation.teams, (std::vector<int>{11, 8, 23, 31}));
    QCOMPARE(situation.qualifying, 2);
    QVERIFY(!situation.matches[0].score);
    QVERIFY(!situation.matches[1].score);
    QVERIFY(situation.matches[2].score);
    QCOMPARE(situation.matches[2].score->goals1, 2);
    QCOMPARE(situation.matches[2].side1, 1); // Denmark - Senegal
    QCOMPARE(situation.matches[2].side2, 2);
    QCOMPARE(needs::groupOfTeam(23).group, 0);
    QCOMPARE(needs::groupOfTeam(23).index, 2);
    QCOMPARE(needs::groupOfTeam(0).group, -1);
}

namespace {
// The program's ranking, but with teams level on every criterion left to fair play or lots.
class LotsRanking final : public needs::GroupRanking
{
public:
    explicit LotsRanking(const needs::GroupSituation &group)
        : m_ranking(group)
    {
    }
    void rank(std::span<const Score> scores, needs::GroupOrder &table) const override
    {
        m_ranking.rank(scores, table);
    }
    bool levelIsUnknown() const override { return true; }

private:
    needs::ProgramRanking m_ranking;
};
} // namespace

void TestNeeds::levelLeftToLotsIsSaid()
{
    // Five goalless draws; Senegal-Uruguay open. France and Denmark have 3 points, Senegal and
    // Uruguay 2. A winner leaves France and Denmark level on everything for second place; a
    // goalless draw leaves all four level; a scoring draw puts Senegal and Uruguay above them.
    Tournament t;
    enterGroup(t, 0, {u"0-0"_s, u"0-0"_s, u"0-0"_s, u"0-0"_s, u"0-0"_s, {}});
    const needs::GroupSituation situation = needs::groupSituation(t, 0);
    const Analysis france = needs::analyse(situation, 0, LotsRanking(situation));
    QVERIFY(france.unknownPlaces);
    QCOMPARE(france.status, needs::Status::Depends);
    QCOMPARE(france.classPlaces, (std::vector<PlaceSet>{0b0110, 0b1111, 0b0110}));
    QCOMPARE(france.clauses.size(), 1u);
    const needs::Clause &clause = france.clauses[0];
    QVERIFY(clause.sure.isEmpty() && clause.maybe.isEmpty());
    QCOMPARE(clause.unknown.terms.size(), 1u);
    QVERIFY(clause.unknown.terms[0].literals.empty()); // whatever the result

    // The program's own ranking keeps its order instead: France ahead of Denmark, whatever.
    const Analysis kept = needs::analyse(situation, 0, needs::ProgramRanking(situation));
    QVERIFY(!kept.unknownPlaces);
    QVERIFY(kept.clauses[0].unknown.isEmpty());
}

// The real tournament, up to where the boxes are filled.
void enterActual(Tournament &t, bool knockout, int openGroup = -1)
{
    for (int g = 0; g < GroupCount; ++g) {
        QStringList results = actualGroup(g);
        if (g == openGroup)
            results[4] = results[5] = QString();
        enterGroup(t, g, results);
    }
    if (!knockout)
        return;
    QFile file(QStringLiteral(PRONOSTO_ACTUAL_RESULTS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::pair<QString, Stage> sections[] = {{u"[FINAL 8]"_s, Stage::Final8}, {u"[FINAL 4]"_s, Stage::Final4},
                                                  {u"[FINAL 2]"_s, Stage::Final2}, {u"[THIRD]"_s, Stage::Third},
                                                  {u"[FINAL]"_s, Stage::Final}};
    int stage = -1; // the section's stage, or none
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            stage = -1;
            for (const auto &[name, s] : sections) {
                if (line == name)
                    stage = static_cast<int>(s);
            }
            continue;
        }
        static const QRegularExpression game(u"^Game(\\d)(Apk|Bpk)?=(.*)$"_s);
        const QRegularExpressionMatch m = game.match(line);
        if (stage < 0 || !m.hasMatch())
            continue;
        const Stage at = static_cast<Stage>(stage);
        const int match = m.captured(1).toInt();
        if (m.captured(2).isEmpty()) {
            const QStringList sides = m.captured(3).split(u'-');
            t.setKnockoutScore(at, match, 1, sides.value(0));
            t.setKnockoutScore(at, match, 2, sides.value(1));
        } else if (!m.captured(3).isEmpty()) {
            t.setKnockoutPenalty(at, match, m.captured(2) == u"Apk"_s ? 1 : 2, m.captured(3));
        }
    }
}

void TestNeeds::knockoutPath()
{
    using Kind = needs::KnockoutPath::Kind;
    constexpr int Belgium = 2, Brazil = 3, CostaRica = 6, France = 11, Japan = 15, Senegal = 23, Sweden = 28,
                  Turkey = 30, SouthKorea = 26;
    {
        // To the end: Brazil champions, Turkey third, South Korea fourth, Senegal out to Turkey in
        // the 1/4 finals, France out in the group.
        Tournament t;
        enterActual(t, true);
        QCOMPARE(t.champion(), u"Brazil"_s);
        QCOMPARE(needs::knockoutPath(t, Brazil).kind, Kind::Champion);
        const needs::KnockoutPath senegal = needs::knockoutPath(t, Senegal);
        QCOMPARE(senegal.kind, Kind::Lost);
        QCOMPARE(senegal.stage, Stage::Final4);
        QCOMPARE(senegal.opponents, std::vector<int>{Turkey});
        QCOMPARE(needs::knockoutPath(t, Turkey).place, 3);
        QCOMPARE(needs::knockoutPath(t, SouthKorea).place, 4);
        const needs::KnockoutPath france = needs::knockoutPath(t, France);
        QCOMPARE(france.kind, Kind::OutInGroup);
        QCOMPARE(france.groupPlace, 4);
    }
    {
        // The groups over, no knockout match played: Senegal (2A) meet Sweden (1F) in match 51 on
        // 16 June, then the winner of Japan (1H) - Turkey (2C).
        Tournament t;
        enterActual(t, false);
        const needs::KnockoutPath senegal = needs::knockoutPath(t, Senegal);
        QCOMPARE(senegal.kind, Kind::Next);
        QCOMPARE(needs::knockoutMatchNumber(senegal.stage, senegal.match), 51);
        QCOMPARE(senegal.opponents, std::vector<int>{Sweden});
        QCOMPARE(senegal.afterStage, std::optional<Stage>(Stage::Final4));
        QCOMPARE(senegal.afterOpponents, (std::vector<int>{Japan, Turkey}));
    }
    {
        // Group C before its last round (Brazil 6 points, Costa Rica 4, Turkey 1, China 0):
        // Belgium (2H) meet whoever can still win it, Japan (1H) whoever can still finish second,
        // as brute force finds them.
        Tournament t;
        enterActual(t, false, 2);
        QStringList groupC = actualGroup(2);
        groupC[4] = groupC[5] = QString();
        const Reference ref = bruteForce(2, groupC);
        const auto canEnd = [&ref](int place) {
            std::vector<int> teams;
            for (int k = 0; k < 4; ++k) {
                if (std::any_of(ref.trials.begin(), ref.trials.end(),
                                [k, place](const Trial &trial) { return trial.place[size_t(k)] == place; }))
                    teams.push_back(teams::listing(2)[size_t(k)]);
            }
            return teams;
        };
        QCOMPARE(canEnd(1), (std::vector<int>{Brazil, CostaRica}));
        QCOMPARE(canEnd(2), (std::vector<int>{Brazil, CostaRica, Turkey}));
        QCOMPARE(needs::knockoutPath(t, Belgium).opponents, canEnd(1));
        QCOMPARE(needs::knockoutPath(t, Japan).opponents, canEnd(2));
    }
    QCOMPARE(needs::knockoutMatchNumber(Stage::Final, 1), 64);
    QCOMPARE(needs::knockoutMatchNumber(Stage::Final4, 2), 58);
}

QTEST_GUILESS_MAIN(TestNeeds)
#include "test_needs.moc"
