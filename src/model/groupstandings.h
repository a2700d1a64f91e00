// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"

#include <QString>

#include <array>
#include <cstdint>

namespace pronosto {

// One team's row while its group is computed. Field names follow the ranking rules they serve.
struct GroupStandingsRecord
{
    QString TeamName;
    std::int32_t Points = 0;
    std::int32_t Played = 0;
    std::int32_t Wins = 0;
    std::int32_t Ties = 0;
    std::int32_t Losses = 0;
    std::int32_t GoalsFor = 0;
    std::int32_t GoalsAgainst = 0;
    std::int32_t PlusMinus = 0;
    bool TieFlag = false;
    QString Opp1Name;
    std::int32_t Opp1GoalsF = 0;
    std::int32_t Opp1GoalsA = 0;
    QString Opp2Name;
    std::int32_t Opp2GoalsF = 0;
    std::int32_t Opp2GoalsA = 0;
    QString Opp3Name;
    std::int32_t Opp3GoalsF = 0;
    std::int32_t Opp3GoalsA = 0;
    std::int32_t TiePoints = 0;
    std::int32_t TieGoalDiff = 0;
    std::int32_t TieGoalsFor = 0;

    friend bool operator==(const GroupStandingsRecord &, const GroupStandingsRecord &) = default;
};

// A team's figure on one criterion of the tie-break order: the overall ones over all of its group's
// matches, the head-to-head ones over those among its tie block; 0 for criteria a table never holds.
std::int32_t standingFigure(const GroupStandingsRecord &record, editions::Criterion criterion);


// The four rows of one group; after a computation, element 0 is place 1.
using GroupRecords = std::array<GroupStandingsRecord, 4>;

// One tie block the final ranking formed: every team marked level (on points, goal difference and
// goals scored) with another team and holding the block's points, sorted by the matches among
// them. The block's teams are the teams concerned of those matches, which is not always just the
// teams level with each other (two pairs on equal points make one block of four).
struct TieBlock
{
    std::int32_t points = 0;     // the block's points value (FirstTied or SecondTied)
    int count = 0;               // 2 to 4
    std::array<int, 4> places{}; // the table places (1..4) the block's teams hold once ranked, top first
};

// The blocks of one final ranking: none, one, or two (on different points), in the order formed.
struct TieBlocks
{
    int count = 0;
    std::array<TieBlock, 2> blocks;

    // The block that holds the place, or nullptr.
    const TieBlock *containing(int place) const
    {
        for (int b = 0; b < count; ++b) {
            const TieBlock &block = blocks[static_cast<size_t>(b)];
            for (int k = 0; k < block.count; ++k)
                if (block.places[static_cast<size_t>(k)] == place)
                    return &block;
        }
        return nullptr;
    }
};

// What a group's table shows, as the ranking that wrote it computed it: the records in table order
// (with their tie figures) and the tie blocks of a final ranking. Explanations of the table read
// this, so they can never disagree with it.
struct GroupTableRecord
{
    bool written = false;       // false until the group's table was first written
    bool finalRanking = false;  // the last write came from the final ranking (a score that is not a
                                // number stops a computation after a plain ranking)
    GroupRecords records;
    TieBlocks blocks;           // empty after a plain ranking
};

} // namespace pronosto
