// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/explanation.h"

#include "model/teams.h"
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
    const teams::TieBreakOrder &order = teams::tieBreakOrder();
    for (int k = 0; k < order.overallCount; ++k) {
        const editions::Criterion c = order.overall[size_t(k)];
        if (differ(fromEdition(c), standingFigure(a, c), standingFigure(b, c)))
            return s;
    }

    // Level on the overall criteria: the two are in one tie block (the block of their points value),
    // whose figures the ranking computed over the matches among all of the block's teams.
    const TieBlock *block = blocks.containing(upperPlace);
    if (!block || block != blocks.containing(upperPlace + 1))
        return s;
    for (int k = 0; k < order.headToHeadCount; ++k) {
        const editions::Criterion c = order.headToHead[size_t(k)];
        if (differ(fromEdition(c), standingFigure(a, c), standingFigure(b, c))) {
            for (int p = 0; p < block->count; ++p)
                s.concerned.append(block->places[static_cast<size_t>(p)]);
            break;
        }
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

Criterion fromEdition(editions::Criterion criterion)
{
    switch (criterion) {
    case editions::Criterion::Points: return Criterion::Points;
    case editions::Criterion::GoalDifference: return Criterion::GoalDifference;
    case editions::Criterion::GoalsFor: return Criterion::GoalsScored;
    case editions::Criterion::HeadToHeadPoints: return Criterion::TiePoints;
    case editions::Criterion::HeadToHeadGoalDifference: return Criterion::TieGoalDifference;
    case editions::Criterion::HeadToHeadGoalsFor: return Criterion::TieGoalsScored;
    default: return Criterion::Level;
    }
}

std::optional<editions::Criterion> toEdition(Criterion criterion)
{
    switch (criterion) {
    case Criterion::Points: return editions::Criterion::Points;
    case Criterion::GoalDifference: return editions::Criterion::GoalDifference;
    case Criterion::GoalsScored: return editions::Criterion::GoalsFor;
    case Criterion::TiePoints: return editions::Criterion::HeadToHeadPoints;
    case Criterion::TieGoalDifference: return editions::Criterion::HeadToHeadGoalDifference;
    case Criterion::TieGoalsScored: return editions::Criterion::HeadToHeadGoalsFor;
    case Criterion::Level: break;
    }
    return std::nullopt;
}

QStringView criterionWord(editions::Criterion criterion)
{
    switch (criterion) {
    case editions::Criterion::Points: return u"points";
    case editions::Criterion::GoalDifference: return u"goal-difference";
    case editions::Criterion::GoalsFor: return u"goals-scored";
    case editions::Criterion::HeadToHeadPoints: return u"tie-points";
    case editions::Criterion::HeadToHeadGoalDifference: return u"tie-goal-difference";
    case editions::Criterion::HeadToHeadGoalsFor: return u"tie-goals-scored";
    case editions::Criterion::FairPlay: return u"fair-play";
    case editions::Criterion::WorldRanking: return u"world-ranking";
    case editions::Criterion::Lots: return u"lots";
    case editions::Criterion::HeadToHeadAgain: break; // never a separation's own: it applies the three above
    }
    return u"level";
}

QStringView criterionWord(Criterion criterion)
{
    const std::optional<editions::Criterion> c = toEdition(criterion);
    return c ? criterionWord(*c) : u"level";
}

} // namespace pronosto
