// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ranking/groupranking.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pronosto::ranking {

namespace {

// Figures are 32-bit; keep the arithmetic defined even for absurd hand-edited scores.
std::int32_t add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

bool isOverall(Criterion c)
{
    return c == Criterion::Points || c == Criterion::GoalDifference || c == Criterion::GoalsFor;
}

bool isHeadToHead(Criterion c)
{
    return c == Criterion::HeadToHeadPoints || c == Criterion::HeadToHeadGoalDifference
        || c == Criterion::HeadToHeadGoalsFor;
}

std::int32_t overallValue(Criterion c, const Row &r)
{
    switch (c) {
    case Criterion::Points:
        return r.points;
    case Criterion::GoalDifference:
        return r.goalDifference();
    default:
        return r.goalsFor;
    }
}

// Points, goal difference and goals of each team over some of the group's matches.
struct HeadToHead
{
    std::array<std::int32_t, MaxTeams> points {};
    std::array<std::int32_t, MaxTeams> difference {};
    std::array<std::int32_t, MaxTeams> goals {};

    std::int32_t value(Criterion c, int team) const
    {
        const size_t t = static_cast<size_t>(team);
        switch (c) {
        case Criterion::HeadToHeadPoints:
            return points[t];
        case Criterion::HeadToHeadGoalDifference:
            return difference[t];
        default:
            return goals[t];
        }
    }

    void count(const Rules &rules, int team, std::int32_t own, std::int32_t other)
    {
        const size_t t = static_cast<size_t>(team);
        if (own > other)
            points[t] = add(points[t], rules.winPoints);
        else if (own == other)
            points[t] = add(points[t], rules.drawPoints);
        difference[t] = add(difference[t], sub(own, other));
        goals[t] = add(goals[t], own);
    }
};

bool inMask(std::uint32_t mask, int team)
{
    return (mask >> team) & 1u;
}

// Adds the played matches among the teams of the mask to their head-to-head figures.
void countAmong(const Rules &rules, std::span<const Match> matches, std::uint32_t mask, HeadToHead &h2h)
{
    for (const Match &m : matches) {
        if (m.played() && inMask(mask, m.team1) && inMask(mask, m.team2)) {
            h2h.count(rules, m.team1, m.goals1, m.goals2);
            h2h.count(rules, m.team2, m.goals2, m.goals1);
        }
    }
}

void countMatch(const Rules &rules, Row &r, std::int32_t own, std::int32_t other)
{
    if (own > other) {
        r.points = add(r.points, rules.winPoints);
        r.wins = add(r.wins, 1);
    } else if (own == other) {
        r.points = add(r.points, rules.drawPoints);
        r.draws = add(r.draws, 1);
    } else {
        r.losses = add(r.losses, 1);
    }
    r.played = add(r.played, 1);
    r.goalsFor = add(r.goalsFor, own);
    r.goalsAgainst = add(r.goalsAgainst, other);
}

void countPlayed(const Rules &rules, const Match &m, std::array<Row, MaxTeams> &stats)
{
    countMatch(rules, stats[static_cast<size_t>(m.team1)], m.goals1, m.goals2);
    countMatch(rules, stats[static_cast<size_t>(m.team2)], m.goals2, m.goals1);
}

// The blocks of an ordered list: cut[p] is set where position p starts a new block (cut[0] always).
// Splitting sorts each block of two or more by one figure, greater first and stable (teams equal on
// it keep their order), and cuts it where the figure changes, noting why.
template<size_t N, typename Value, typename Concerned>
void splitBlocks(std::array<int, N> &order, std::array<bool, N> &cut,
    std::array<Separation, N - 1> &separations, int begin, int end, Criterion criterion, Value value,
    Concerned concerned)
{
    for (int b = begin; b < end;) {
        int f = b + 1;
        while (f < end && !cut[static_cast<size_t>(f)])
            ++f;
        if (f - b >= 2) {
            for (int i = b + 1; i < f; ++i) {
                const int item = order[static_cast<size_t>(i)];
                const std::int32_t v = value(item);
                int j = i;
                while (j > b && value(order[static_cast<size_t>(j - 1)]) < v) {
                    order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
                    --j;
                }
                order[static_cast<size_t>(j)] = item;
            }
            for (int p = b + 1; p < f; ++p) {
                const std::int32_t upper = value(order[static_cast<size_t>(p - 1)]);
                const std::int32_t lower = value(order[static_cast<size_t>(p)]);
                if (upper == lower)
                    continue;
                cut[static_cast<size_t>(p)] = true;
                Separation &s = separations[static_cast<size_t>(p - 1)];
                s.level = false;
                s.criterion = criterion;
                s.upper = upper;
                s.lower = lower;
                s.concerned = concerned(order[static_cast<size_t>(p)]);
            }
        }
        b = f;
    }
}

std::uint32_t blockMask(const std::array<int, MaxTeams> &order, int begin, int end)
{
    std::uint32_t mask = 0;
    for (int p = begin; p < end; ++p)
        mask |= 1u << order[static_cast<size_t>(p)];
    return mask;
}

int blockEnd(const std::array<bool, MaxTeams> &cut, int begin, int n)
{
    int f = begin + 1;
    while (f < n && !cut[static_cast<size_t>(f)])
        ++f;
    return f;
}

// The regulations' way: each criterion ranks the teams still level on all before it.
void rankInTurn(const Rules &rules, int n, std::span<const Match> matches, GroupTable &table)
{
    std::array<Row, MaxTeams> stats {};
    for (int t = 0; t < n; ++t)
        stats[static_cast<size_t>(t)].team = t;
    for (const Match &m : matches) {
        if (m.played())
            countPlayed(rules, m, stats);
    }

    std::array<int, MaxTeams> order {};
    std::array<bool, MaxTeams> cut {};
    for (int t = 0; t < n; ++t)
        order[static_cast<size_t>(t)] = t;
    cut[0] = true;
    auto &separations = table.separations;

    HeadToHead h2h;
    std::array<std::uint32_t, MaxTeams> base {}; // the block each team's head-to-head figures count over
    const auto computeHeadToHead = [&](std::uint32_t mask) {
        for (int t = 0; t < n; ++t) {
            if (!inMask(mask, t))
                continue;
            const size_t k = static_cast<size_t>(t);
            h2h.points[k] = h2h.difference[k] = h2h.goals[k] = 0;
            base[k] = mask;
        }
        countAmong(rules, matches, mask, h2h);
    };
    const auto noneConcerned = [](int) { return std::uint32_t(0); };
    const auto baseOf = [&base](int team) { return base[static_cast<size_t>(team)]; };
    const auto split = [&](int begin, int end, Criterion c) {
        if (isOverall(c)) {
            splitBlocks(
                order, cut, separations, begin, end, c,
                [&stats, c](int team) { return overallValue(c, stats[static_cast<size_t>(team)]); },
                noneConcerned);
        } else {
            splitBlocks(
                order, cut, separations, begin, end, c, [&h2h, c](int team) { return h2h.value(c, team); },
                baseOf);
        }
    };

    std::optional<Criterion> decider;
    int runFirst = -1; // the latest run of head-to-head criteria in the order
    int runLast = -1;
    for (int i = 0; i < rules.criterionCount && !decider; ++i) {
        const Criterion c = rules.criteria[static_cast<size_t>(i)];
        if (isOverall(c)) {
            split(0, n, c);
        } else if (isHeadToHead(c)) {
            if (i != runLast + 1 || runFirst < 0) {
                // A new run: the matches among the teams level at this point.
                runFirst = i;
                for (int b = 0; b < n;) {
                    const int f = blockEnd(cut, b, n);
                    if (f - b >= 2)
                        computeHeadToHead(blockMask(order, b, f));
                    b = f;
                }
            }
            runLast = i;
            split(0, n, c);
        } else if (c == Criterion::HeadToHeadAgain) {
            if (runFirst < 0)
                continue;
            // Teams the run left level among a larger block: the run again, among them only, for
            // as long as the block shrinks.
            for (bool shrinking = true; shrinking;) {
                shrinking = false;
                for (int b = 0; b < n;) {
                    const int f = blockEnd(cut, b, n);
                    const std::uint32_t mask = blockMask(order, b, f);
                    if (f - b >= 2
                        && std::popcount(mask) < std::popcount(base[static_cast<size_t>(order[size_t(b)])])) {
                        computeHeadToHead(mask);
                        for (int k = runFirst; k <= runLast; ++k)
                            split(b, f, rules.criteria[static_cast<size_t>(k)]);
                        shrinking = true;
                    }
                    b = f;
                }
            }
        } else {
            // Fair play, the ranking, lots: nothing a prediction knows; the teams stay level here.
            decider = c;
        }
    }

    for (int p = 1; p < n; ++p) {
        if (!cut[static_cast<size_t>(p)]) {
            Separation &s = separations[static_cast<size_t>(p - 1)];
            s = Separation();
            s.criterion = decider;
        }
    }
    for (int p = 0; p < n; ++p)
        table.rows[static_cast<size_t>(p)] = stats[static_cast<size_t>(order[static_cast<size_t>(p)])];
}

// The ranking the program has always given 2002, exactly (docs/editions.md, "exchanges").
class Exchanges
{
public:
    Exchanges(const Rules &rules, int n)
        : m_rules(rules)
        , m_n(n)
    {
        for (int i = 0; i < rules.criterionCount; ++i) {
            const Criterion c = rules.criteria[static_cast<size_t>(i)];
            if (isOverall(c))
                m_main[static_cast<size_t>(m_mainCount++)] = c;
            else if (isHeadToHead(c))
                m_tie[static_cast<size_t>(m_tieCount++)] = c;
        }
    }

    void rank(std::span<const Match> matches, GroupTable &table)
    {
        std::array<int, MaxTeams> list {};
        for (int t = 0; t < m_n; ++t) {
            m_stats[static_cast<size_t>(t)].team = t;
            list[static_cast<size_t>(t)] = t;
        }
        // The plain ranking after every played match decides where teams that stay level end.
        for (const Match &m : matches) {
            if (!m.played())
                continue;
            countPlayed(m_rules, m, m_stats);
            exchange(
                list.data(), m_n, [this](int a, int b) { return compareMain(a, b); }, [](int, int) {});
        }

        // The final ranking: marks on every team level with another on all overall criteria ...
        std::array<bool, MaxTeams> marked {};
        exchange(
            list.data(), m_n, [this](int a, int b) { return compareMain(a, b); },
            [&marked](
                int a, int b) { marked[static_cast<size_t>(a)] = marked[static_cast<size_t>(b)] = true; });

        // ... and one block for each points value among the marked teams, ordered among its matches.
        std::array<std::uint32_t, MaxTeams> blockOf {};
        std::uint32_t done = 0;
        for (int k = 0; k < m_n; ++k) {
            const int first = list[static_cast<size_t>(k)];
            if (!marked[static_cast<size_t>(first)] || inMask(done, first))
                continue;
            const std::int32_t points = m_stats[static_cast<size_t>(first)].points;
            std::array<int, MaxTeams> block {};
            std::array<int, MaxTeams> places {};
            int count = 0;
            std::uint32_t mask = 0;
            for (int j = k; j < m_n; ++j) {
                const int team = list[static_cast<size_t>(j)];
                if (marked[static_cast<size_t>(team)]
                    && m_stats[static_cast<size_t>(team)].points == points) {
                    block[static_cast<size_t>(count)] = team;
                    places[static_cast<size_t>(count++)] = j;
                    mask |= 1u << team;
                }
            }
            done |= mask;
            countAmong(m_rules, matches, mask, m_h2h);
            exchange(
                block.data(), count, [this](int a, int b) { return compareTie(a, b); }, [](int, int) {});
            for (int j = 0; j < count; ++j) {
                list[static_cast<size_t>(places[static_cast<size_t>(j)])] = block[static_cast<size_t>(j)];
                blockOf[static_cast<size_t>(block[static_cast<size_t>(j)])] = mask;
            }
        }

        for (int p = 0; p < m_n; ++p)
            table.rows[static_cast<size_t>(p)] = m_stats[static_cast<size_t>(list[static_cast<size_t>(p)])];
        for (int p = 0; p + 1 < m_n; ++p)
            table.separations[static_cast<size_t>(p)]
                = separate(list[static_cast<size_t>(p)], list[static_cast<size_t>(p + 1)], blockOf);
    }

private:
    // > 0: a ranks above b; 0: equal on every key.
    int compareMain(int a, int b) const
    {
        const Row &ra = m_stats[static_cast<size_t>(a)];
        const Row &rb = m_stats[static_cast<size_t>(b)];
        for (int i = 0; i < m_mainCount; ++i) {
            const Criterion c = m_main[static_cast<size_t>(i)];
            const std::int32_t va = overallValue(c, ra);
            const std::int32_t vb = overallValue(c, rb);
            if (va != vb)
                return va > vb ? 1 : -1;
        }
        return 0;
    }

    int compareTie(int a, int b) const
    {
        for (int i = 0; i < m_tieCount; ++i) {
            const Criterion c = m_tie[static_cast<size_t>(i)];
            const std::int32_t va = m_h2h.value(c, a);
            const std::int32_t vb = m_h2h.value(c, b);
            if (va != vb)
                return va > vb ? 1 : -1;
        }
        return 0;
    }

    // For each position from the top, every later entry that ranks strictly above the one there
    // changes places with it. Not stable, on purpose: entries equal on every key land where it puts
    // them, and that is the table's order for them.
    template<typename Compare, typename OnEqual>
    static void exchange(int *list, int count, Compare compare, OnEqual onEqual)
    {
        for (int i = 0; i < count - 1; ++i) {
            for (int j = i + 1; j < count; ++j) {
                const int order = compare(list[j], list[i]);
                if (order > 0)
                    std::swap(list[i], list[j]);
                else if (order == 0)
                    onEqual(list[i], list[j]);
            }
        }
    }

    Separation separate(int a, int b, const std::array<std::uint32_t, MaxTeams> &blockOf) const
    {
        Separation s;
        const Row &ra = m_stats[static_cast<size_t>(a)];
        const Row &rb = m_stats[static_cast<size_t>(b)];
        for (int i = 0; i < m_mainCount; ++i) {
            const Criterion c = m_main[static_cast<size_t>(i)];
            const std::int32_t va = overallValue(c, ra);
            const std::int32_t vb = overallValue(c, rb);
            if (va != vb) {
                s.level = false;
                s.criterion = c;
                s.upper = va;
                s.lower = vb;
                return s;
            }
        }
        // Level on the overall criteria: in one block, whose figures count over all of its teams.
        const std::uint32_t block = blockOf[static_cast<size_t>(a)];
        if (!block || block != blockOf[static_cast<size_t>(b)])
            return s;
        for (int i = 0; i < m_tieCount; ++i) {
            const Criterion c = m_tie[static_cast<size_t>(i)];
            const std::int32_t va = m_h2h.value(c, a);
            const std::int32_t vb = m_h2h.value(c, b);
            if (va != vb) {
                s.level = false;
                s.criterion = c;
                s.upper = va;
                s.lower = vb;
                s.concerned = block;
                return s;
            }
        }
        return s;
    }

    const Rules &m_rules;
    int m_n;
    std::array<Row, MaxTeams> m_stats {};
    HeadToHead m_h2h;
    std::array<Criterion, MaxCriteria> m_main {};
    std::array<Criterion, MaxCriteria> m_tie {};
    int m_mainCount = 0;
    int m_tieCount = 0;
};

} // namespace

Rules Rules::make(std::int32_t win, std::int32_t draw, std::span<const Criterion> order, Procedure procedure)
{
    Rules rules;
    rules.winPoints = win;
    rules.drawPoints = draw;
    rules.procedure = procedure;
    for (Criterion c : order) {
        if (rules.criterionCount == MaxCriteria)
            break;
        rules.criteria[static_cast<size_t>(rules.criterionCount++)] = c;
    }
    return rules;
}

Rules groupRules(const editions::Edition &edition)
{
    return Rules::make(edition.winPoints, edition.drawPoints, edition.tieBreaks, edition.tieBreakProcedure);
}

Rules thirdsRules(const editions::Edition &edition)
{
    return Rules::make(edition.winPoints, edition.drawPoints, edition.thirds.ranking, Procedure::InTurn);
}

bool rankGroup(const Rules &rules, int teamCount, std::span<const Match> matches, GroupTable &table)
{
    table = GroupTable();
    if (teamCount < 1 || teamCount > MaxTeams)
        return false;
    for (const Match &m : matches) {
        if (m.team1 < 0 || m.team1 >= teamCount || m.team2 < 0 || m.team2 >= teamCount || m.team1 == m.team2)
            return false;
    }
    table.teamCount = teamCount;
    if (rules.procedure == Procedure::Exchanges)
        Exchanges(rules, teamCount).rank(matches, table);
    else
        rankInTurn(rules, teamCount, matches, table);
    return true;
}

void rankThirds(const Rules &rules, std::span<const GroupTable> groups, ThirdsTable &table)
{
    table = ThirdsTable();
    constexpr int Third = 2;
    int n = 0;
    for (size_t g = 0; g < groups.size() && n < MaxGroups; ++g) {
        if (groups[g].teamCount > Third)
            table.rows[static_cast<size_t>(n++)] = { static_cast<int>(g), groups[g].rows[Third] };
    }
    table.count = n;

    std::array<int, MaxGroups> order {};
    std::array<bool, MaxGroups> cut {};
    for (int k = 0; k < n; ++k)
        order[static_cast<size_t>(k)] = k;
    if (n > 0)
        cut[0] = true;
    std::optional<Criterion> decider;
    for (int i = 0; i < rules.criterionCount && !decider; ++i) {
        const Criterion c = rules.criteria[static_cast<size_t>(i)];
        if (isOverall(c)) {
            splitBlocks(
                order, cut, table.separations, 0, n, c,
                [&table, c](int k) { return overallValue(c, table.rows[static_cast<size_t>(k)].row); },
                [](int) { return std::uint32_t(0); });
        } else if (!isHeadToHead(c) && c != Criterion::HeadToHeadAgain) {
            decider = c;
        }
    }
    for (int p = 1; p < n; ++p) {
        if (!cut[static_cast<size_t>(p)]) {
            Separation &s = table.separations[static_cast<size_t>(p - 1)];
            s = Separation();
            s.criterion = decider;
        }
    }
    const std::array<ThirdRow, MaxGroups> rows = table.rows;
    for (int p = 0; p < n; ++p)
        table.rows[static_cast<size_t>(p)] = rows[static_cast<size_t>(order[static_cast<size_t>(p)])];
}

} // namespace pronosto::ranking
