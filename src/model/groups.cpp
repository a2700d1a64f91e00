// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Group computation: counting the played matches, the plain and the final ranking with its
// tie-breaks, the table and the seeding of the 1/8 finals. One code path for all eight groups.

#include "diag/trace.h"
#include "model/teams.h"
#include "model/tournament.h"

#include <array>
#include <limits>
#include <utility>

namespace pronosto {

using namespace Qt::StringLiterals;

namespace {

// The text of a table figure. A load computes each group dozens of times and writes its 36 figures
// each time, nearly always unchanged: the common figures are made once and shared, not made anew.
QString figureText(std::int32_t n)
{
    constexpr std::int32_t Lowest = -99;
    constexpr std::int32_t Highest = 99;
    static const std::array<QString, Highest - Lowest + 1> texts = [] {
        std::array<QString, Highest - Lowest + 1> t;
        for (std::int32_t k = Lowest; k <= Highest; ++k)
            t[size_t(k - Lowest)] = QString::number(k);
        return t;
    }();
    if (n >= Lowest && n <= Highest)
        return texts[size_t(n - Lowest)];
    return QString::number(n);
}

// The record fields are 32-bit; keep the arithmetic defined even for absurd hand-edited scores.
std::int32_t add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// A group score is plain decimal digits that fit the record's 32-bit fields.
bool toScore(const QString &text, std::int32_t &value)
{
    if (text.isEmpty())
        return false;
    qint64 v = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
        if (v > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    value = static_cast<std::int32_t>(v);
    return true;
}

struct Keys
{
    std::int32_t k1, k2, k3;
};

// The one ordering every ranking uses: for i, then every later j, exchange when the entry at j
// ranks strictly above the entry at i. Not stable, on purpose: full ties land where it puts them.
template<typename KeyOf, typename OnEqual>
void exchangeOrder(GroupStandingsRecord *list, int count, KeyOf keyOf, OnEqual onEqual)
{
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const Keys a = keyOf(list[j]);
            const Keys b = keyOf(list[i]);
            const bool above = a.k1 > b.k1 || (a.k1 == b.k1 && (a.k2 > b.k2 || (a.k2 == b.k2 && a.k3 > b.k3)));
            if (above)
                std::swap(list[i], list[j]);
            else if (a.k1 == b.k1 && a.k2 == b.k2 && a.k3 == b.k3)
                onEqual(list[i], list[j]);
        }
    }
}

// The record fields a part of the tie-break order compares, first deciding first, found once: the
// exchanges compare keys thousands of times a load. A part with fewer than three criteria repeats
// its last, which decides nothing more; one with none has no fields.
struct KeyFields
{
    std::int32_t GroupStandingsRecord::*field[3] = {};
    int count = 0;
};

KeyFields keyFields(const std::array<editions::Criterion, 3> &order, int count)
{
    KeyFields k;
    for (int i = 0; i < count; ++i) {
        switch (order[size_t(i)]) {
        case editions::Criterion::Points: k.field[i] = &GroupStandingsRecord::Points; break;
        case editions::Criterion::GoalDifference: k.field[i] = &GroupStandingsRecord::PlusMinus; break;
        case editions::Criterion::GoalsFor: k.field[i] = &GroupStandingsRecord::GoalsFor; break;
        case editions::Criterion::HeadToHeadPoints: k.field[i] = &GroupStandingsRecord::TiePoints; break;
        case editions::Criterion::HeadToHeadGoalDifference: k.field[i] = &GroupStandingsRecord::TieGoalDiff; break;
        case editions::Criterion::HeadToHeadGoalsFor: k.field[i] = &GroupStandingsRecord::TieGoalsFor; break;
        default: continue; // the order holds no other (teams.cpp)
        }
        ++k.count;
    }
    for (int i = k.count; i > 0 && i < 3; ++i)
        k.field[i] = k.field[i - 1];
    return k;
}

const KeyFields &mainFields()
{
    static const KeyFields fields = [] {
        const teams::TieBreakOrder &order = teams::tieBreakOrder();
        return keyFields(order.overall, order.overallCount);
    }();
    return fields;
}

const KeyFields &tieFields()
{
    static const KeyFields fields = [] {
        const teams::TieBreakOrder &order = teams::tieBreakOrder();
        return keyFields(order.headToHead, order.headToHeadCount);
    }();
    return fields;
}

// The keys of a record on those fields; a part with no fields leaves every record equal.
struct KeysOf
{
    KeyFields k;
    Keys operator()(const GroupStandingsRecord &r) const
    {
        if (k.count == 0)
            return {0, 0, 0};
        return {r.*k.field[0], r.*k.field[1], r.*k.field[2]};
    }
};

void noMark(GroupStandingsRecord &, GroupStandingsRecord &) {}

void recordOpponent(GroupStandingsRecord &r, const QString &opponent, std::int32_t goalsFor, std::int32_t goalsAgainst)
{
    switch (r.Played) {
    case 1:
        r.Opp1Name = opponent;
        r.Opp1GoalsF = goalsFor;
        r.Opp1GoalsA = goalsAgainst;
        break;
    case 2:
        r.Opp2Name = opponent;
        r.Opp2GoalsF = goalsFor;
        r.Opp2GoalsA = goalsAgainst;
        break;
    case 3:
        r.Opp3Name = opponent;
        r.Opp3GoalsF = goalsFor;
        r.Opp3GoalsA = goalsAgainst;
        break;
    default:
        break;
    }
}

void countSide(GroupStandingsRecord &r, const QString &opponent, std::int32_t own, std::int32_t other)
{
    r.Played = add(r.Played, 1);
    r.GoalsFor = add(r.GoalsFor, own);
    r.GoalsAgainst = add(r.GoalsAgainst, other);
    r.PlusMinus = sub(r.GoalsFor, r.GoalsAgainst);
    recordOpponent(r, opponent, own, other);
}

} // namespace

std::int32_t standingFigure(const GroupStandingsRecord &r, editions::Criterion criterion)
{
    switch (criterion) {
    case editions::Criterion::Points: return r.Points;
    case editions::Criterion::GoalDifference: return r.PlusMinus;
    case editions::Criterion::GoalsFor: return r.GoalsFor;
    case editions::Criterion::HeadToHeadPoints: return r.TiePoints;
    case editions::Criterion::HeadToHeadGoalDifference: return r.TieGoalDiff;
    case editions::Criterion::HeadToHeadGoalsFor: return r.TieGoalsFor;
    default: return 0;
    }
}

void Tournament::InitializeGroupStandings(GroupRecords &records, const TeamTable &teamNames, int group)
{
    for (size_t k = 0; k < records.size(); ++k) {
        records[k] = GroupStandingsRecord{};
        records[k].TeamName = teamNames[size_t(teams::listing(group)[k])];
    }
}

bool Tournament::SetGroupScores(const QString &score1, const QString &score2, const QString &team1,
                                const QString &team2, GroupRecords &records)
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!toScore(score1, x)) {
        reportInvalidInteger(score1);
        return false;
    }
    if (!toScore(score2, y)) {
        reportInvalidInteger(score2);
        return false;
    }
    CountGroupMatch(x, y, team1, team2, records);
    return true;
}

void Tournament::CountGroupMatch(std::int32_t x, std::int32_t y, const QString &team1, const QString &team2,
                                 GroupRecords &records)
{
    GroupStandingsRecord *r1 = nullptr;
    GroupStandingsRecord *r2 = nullptr;
    for (GroupStandingsRecord &r : records) {
        if (!r1 && r.TeamName == team1)
            r1 = &r;
        if (!r2 && r.TeamName == team2)
            r2 = &r;
    }
    // Labels and records both come from the team names, so both teams are always found.
    if (!r1 || !r2)
        return;

    if (x > y) {
        r1->Points = add(r1->Points, teams::winPoints());
        r1->Wins = add(r1->Wins, 1);
        r2->Losses = add(r2->Losses, 1);
    } else if (x == y) {
        r1->Points = add(r1->Points, teams::drawPoints());
        r1->Ties = add(r1->Ties, 1);
        r2->Points = add(r2->Points, teams::drawPoints());
        r2->Ties = add(r2->Ties, 1);
    } else {
        r1->Losses = add(r1->Losses, 1);
        r2->Points = add(r2->Points, teams::winPoints());
        r2->Wins = add(r2->Wins, 1);
    }
    countSide(*r1, r2->TeamName, x, y);
    countSide(*r2, r1->TeamName, y, x);
}

void Tournament::SetGroupStandings(GroupRecords &records)
{
    exchangeOrder(records.data(), int(records.size()), KeysOf{mainFields()}, noMark);
}

void Tournament::SetGroupStandingsFinal(GroupRecords &records, int group, TieBlocks *blocks)
{
    if (blocks)
        *blocks = TieBlocks();
    const bool traced = group == 4; // only group E is traced
    const QString caller = u"SetGroupStandingsFinal"_s + groupLetter(group);

    // Step 1: main order, marking every team level with another on all three keys.
    GroupRecords sortedGroupRec = records;
    exchangeOrder(sortedGroupRec.data(), int(sortedGroupRec.size()), KeysOf{mainFields()},
                  [](GroupStandingsRecord &a, GroupStandingsRecord &b) { a.TieFlag = b.TieFlag = true; });
    if (traced)
        trace::TraceRecords(caller, u"sortedGroupRec"_s, sortedGroupRec.data());

    bool anyMarked = false;
    for (const GroupStandingsRecord &r : sortedGroupRec)
        anyMarked = anyMarked || r.TieFlag;

    if (anyMarked) {
        // Step 2: the points values of the tie blocks.
        std::int32_t FirstTied = -1;
        std::int32_t SecondTied = -1;
        for (size_t i = 0; i < 3; ++i) {
            if (!sortedGroupRec[i].TieFlag)
                continue;
            for (size_t j = i + 1; j < 4; ++j) {
                if (sortedGroupRec[j].TieFlag && sortedGroupRec[j].Points != sortedGroupRec[i].Points) {
                    FirstTied = std::max(sortedGroupRec[i].Points, sortedGroupRec[j].Points);
                    SecondTied = std::min(sortedGroupRec[i].Points, sortedGroupRec[j].Points);
                    break;
                }
            }
        }
        if (FirstTied == -1) {
            for (const GroupStandingsRecord &r : sortedGroupRec) {
                if (r.TieFlag) {
                    FirstTied = r.Points;
                    break;
                }
            }
        }
        if (traced) {
            trace::TraceValue(caller, u"FirstTied"_s, FirstTied);
            trace::TraceValue(caller, u"SecondTied"_s, SecondTied);
        }

        // Step 3: each block sorted by the matches among its teams, then put back in its places.
        const std::int32_t tiedPoints[2] = {FirstTied, SecondTied};
        for (int b = 0; b < 2; ++b) {
            if (b == 1 && SecondTied < 0)
                break;
            GroupRecords tiedTeamsRec{};
            size_t positions[4] = {};
            int count = 0;
            for (size_t k = 0; k < 4; ++k) {
                if (sortedGroupRec[k].TieFlag && sortedGroupRec[k].Points == tiedPoints[b]) {
                    tiedTeamsRec[size_t(count)] = sortedGroupRec[k];
                    positions[count++] = k;
                }
            }
            SortTiedTeams(tiedTeamsRec, count);
            if (traced)
                trace::TraceRecords(caller, u"tiedTeamsRec"_s, tiedTeamsRec.data());
            for (int k = 0; k < count; ++k) {
                GroupStandingsRecord &target = sortedGroupRec[positions[k]];
                target = tiedTeamsRec[size_t(k)];
                target.TieFlag = false;
            }
            if (blocks) {
                TieBlock &block = blocks->blocks[size_t(blocks->count++)];
                block.points = tiedPoints[b];
                block.count = count;
                for (int k = 0; k < count; ++k)
                    block.places[size_t(k)] = int(positions[k]) + 1;
            }
            if (traced && b == 0)
                trace::TraceRecords(caller, u"sortedGroupRec"_s, sortedGroupRec.data());
        }
    }

    // Step 5.
    records = sortedGroupRec;
    if (traced)
        trace::TraceRecords(caller, u"GroupRec"_s, records.data());
}

void Tournament::SortTiedTeams(GroupRecords &records, int count)
{
    for (int t = 0; t < count; ++t) {
        GroupStandingsRecord &team = records[size_t(t)];
        for (int u = 0; u < count; ++u) {
            const QString &other = records[size_t(u)].TeamName;
            std::int32_t g = 0;
            std::int32_t h = 0;
            if (team.Opp1Name == other) {
                g = team.Opp1GoalsF;
                h = team.Opp1GoalsA;
            } else if (team.Opp2Name == other) {
                g = team.Opp2GoalsF;
                h = team.Opp2GoalsA;
            } else if (team.Opp3Name == other) {
                g = team.Opp3GoalsF;
                h = team.Opp3GoalsA;
            } else {
                continue;
            }
            if (g > h)
                team.TiePoints = add(team.TiePoints, teams::winPoints());
            else if (g == h)
                team.TiePoints = add(team.TiePoints, teams::drawPoints());
            team.TieGoalDiff = add(team.TieGoalDiff, sub(g, h));
            team.TieGoalsFor = add(team.TieGoalsFor, g);
        }
    }
    trace::TraceRecords(u"SortTiedTeams"_s, u"myGroupRec"_s, records.data());
    exchangeOrder(records.data(), count, KeysOf{tieFields()}, noMark);
    trace::TraceRecords(u"SortTiedTeams"_s, u"myGroupRec(Sorted)"_s, records.data());
}

QString Tournament::AddAPlusToDiff(std::int32_t n)
{
    static const std::array<QString, 9> plus = [] {
        std::array<QString, 9> t;
        for (std::int32_t k = 1; k <= 9; ++k)
            t[size_t(k - 1)] = QLatin1Char('+') + QString::number(k);
        return t;
    }();
    if (n >= 1 && n <= 9)
        return plus[size_t(n - 1)];
    return figureText(n);
}

void Tournament::CalculateGroup(int group, bool final)
{
    GroupRecords &records = m_groupStandings[size_t(group)];
    GroupTableRecord &table = m_groupTables[size_t(group)];
    table.blocks = TieBlocks();
    if (final)
        SetGroupStandingsFinal(records, group, &table.blocks);
    else
        SetGroupStandings(records);
    table.written = true;
    table.finalRanking = final;
    table.records = records;

    for (int place = 1; place <= PlacesPerGroup; ++place) {
        const GroupStandingsRecord &r = records[size_t(place - 1)];
        m_store.write(slot::groupName(group, place), r.TeamName);
        const std::int32_t figures[] = {r.Points, r.Played, r.Wins, r.Ties, r.Losses, r.GoalsFor, r.GoalsAgainst};
        for (int c = 0; c < 7; ++c)
            m_store.write(slot::standing(group, static_cast<StandingColumn>(c), place), figureText(figures[c]));
        m_store.write(slot::standing(group, StandingColumn::PM, place), AddAPlusToDiff(r.PlusMinus));
    }
    Q_EMIT highlightFavoriteTeam();
}

void Tournament::GroupChange(int group)
{
    m_computedGroups |= 1u << group;
    GroupRecords &records = m_groupStandings[size_t(group)];
    InitializeGroupStandings(records, TeamNames, group);
    // The table is ordered after every counted match, as it always was, but shown only once the
    // matches are counted: the final ordering overwrites every figure an earlier showing wrote.
    // Ordering an ordered table again moves nothing, so showing it later shows the same.
    bool unshown = false;
    for (int m = 1; m <= GroupMatchCount; ++m) {
        const QString &s1 = groupScore(group, m, 1);
        const QString &s2 = groupScore(group, m, 2);
        if (s1.isEmpty() || s2.isEmpty())
            continue;
        // A score that is not a number stops this computation where it stands.
        if (!SetGroupScores(s1, s2, fixtureLabel(group, m, 1), fixtureLabel(group, m, 2), records)) {
            if (unshown)
                CalculateGroup(group, false);
            return;
        }
        SetGroupStandings(records);
        unshown = true;
    }
    CalculateGroup(group, true);

    // Seeding: the first two go to their 1/8 finals; a 1/8 final whose team changed loses its scores.
    const teams::SeedPlace places[2] = {teams::seedWinner(group), teams::seedRunnerUp(group)};
    QString before[2];
    for (int k = 0; k < 2; ++k) {
        const SlotId name = slot::knockoutName(Stage::Final8, places[k].match, places[k].side);
        before[k] = text(name);
        m_store.write(name, records[size_t(k)].TeamName);
    }
    for (int k = 0; k < 2; ++k) {
        if (before[k] == records[size_t(k)].TeamName)
            continue;
        m_store.write(slot::knockoutScore(Stage::Final8, places[k].match, 1), QString());
        m_store.write(slot::knockoutScore(Stage::Final8, places[k].match, 2), QString());
    }
    Q_EMIT highlightFavoriteTeam();
}

} // namespace pronosto
