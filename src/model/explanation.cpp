// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/explanation.h"

#include "model/tournament.h"

namespace pronosto {

Separation separatePlaces(const GroupRecords &records, const TieBlocks &blocks, int upperPlace)
{
    const GroupStandingsRecord &a = records[static_cast<size_t>(upperPlace - 1)];
    const GroupStandingsRecord &b = records[static_cast<size_t>(upperPlace)];
    Separation s;
    const auto differ = [&s](Criterion criterion, std::int32_t upper, std::int32_t lower) {
        if (upper == lower)
            return false;
        s.criterion = criterion;
        s.upper = upper;
        s.lower = lower;
        return true;
    };
    if (differ(Criterion::Points, a.Points, b.Points) || differ(Criterion::GoalDifference, a.PlusMinus, b.PlusMinus)
        || differ(Criterion::GoalsScored, a.GoalsFor, b.GoalsFor))
        return s;

    // Level on the first three: the two are in one tie block (the block of their points value),
    // whose figures the ranking computed over the matches among all of the block's teams.
    const TieBlock *block = blocks.containing(upperPlace);
    if (!block || block != blocks.containing(upperPlace + 1))
        return s;
    if (differ(Criterion::TiePoints, a.TiePoints, b.TiePoints)
        || differ(Criterion::TieGoalDifference, a.TieGoalDiff, b.TieGoalDiff)
        || differ(Criterion::TieGoalsScored, a.TieGoalsFor, b.TieGoalsFor)) {
        for (int k = 0; k < block->count; ++k)
            s.concerned.append(block->places[static_cast<size_t>(k)]);
    }
    return s;
}

std::optional<std::array<Separation, 3>> explainGroup(const Tournament &tournament, int group)
{
    const GroupTableRecord &table = tournament.groupTable(group);
    if (!table.written)
        return std::nullopt;
    std::array<Separation, 3> separations;
    for (int place = 1; place <= 3; ++place)
        separations[static_cast<size_t>(place - 1)] = separatePlaces(table.records, table.blocks, place);
    return separations;
}

QStringView criterionWord(Criterion criterion)
{
    switch (criterion) {
    case Criterion::Points: return u"points";
    case Criterion::GoalDifference: return u"goal-difference";
    case Criterion::GoalsScored: return u"goals-scored";
    case Criterion::TiePoints: return u"tie-points";
    case Criterion::TieGoalDifference: return u"tie-goal-difference";
    case Criterion::TieGoalsScored: return u"tie-goals-scored";
    case Criterion::Level: return u"level";
    }
    return u"level";
}

} // namespace pronosto
