// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/groupstandings.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace pronosto {

class Tournament;

// Why one team of a group table stands above the next: the first criterion of the ranking, in its
// own order, on which the two differ, or Level when they differ on none.
enum class Criterion {
    Points,
    GoalDifference,
    GoalsScored,
    TiePoints,         // in the matches among the teams of the tie block
    TieGoalDifference,
    TieGoalsScored,
    Level,             // equal on every criterion: the ranking leaves them in this order, no lot is drawn
};

struct Separation
{
    Criterion criterion = Criterion::Level;
    std::int32_t upper = 0; // the upper team's figure on that criterion (0 for Level)
    std::int32_t lower = 0;
    QList<int> concerned;   // for the tie criteria: the table places of the block's teams, top first

    bool isTieCriterion() const
    {
        return criterion == Criterion::TiePoints || criterion == Criterion::TieGoalDifference
            || criterion == Criterion::TieGoalsScored;
    }
};

// What separates a place (1..3) of a ranked group from the next, from the records and tie blocks
// of a final ranking.
Separation separatePlaces(const GroupRecords &records, const TieBlocks &blocks, int upperPlace);

// What separates places 1 and 2, 2 and 3, 3 and 4 of a group's table, read from the figures the
// ranking that wrote the table computed (Tournament::groupTable): it never ranks again. Nothing
// while the group's table was never written.
std::optional<std::array<Separation, 3>> explainGroup(const Tournament &tournament, int group);

// The same criterion in an edition's vocabulary, and back: Level for a criterion no 2002 table
// separates by, nothing for Level.
Criterion fromEdition(editions::Criterion criterion);
std::optional<editions::Criterion> toEdition(Criterion criterion);

// The fixed word of a criterion for machine-readable output ("points", "tie-goal-difference",
// "fair-play", "level"), one vocabulary for every edition.
QStringView criterionWord(editions::Criterion criterion);
QStringView criterionWord(Criterion criterion);

} // namespace pronosto
