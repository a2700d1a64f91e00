#pragma once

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

// The four rows of one group; after a computation, element 0 is place 1.
using GroupRecords = std::array<GroupStandingsRecord, 4>;

} // namespace pronosto
