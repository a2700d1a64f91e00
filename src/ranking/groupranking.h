// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// A group's table ranked by an edition's rules (the points for a win and a draw, the tie-break
// order and how it is applied), and the best third-placed teams across groups. Teams are indexes,
// figures plain integers and every array fixed: an analysis of what a team needs ranks a group many
// thousands of times, so one ranking allocates nothing and touches no text.
namespace pronosto::ranking {

using editions::Criterion;
using editions::Procedure;

inline constexpr int MaxTeams = 8; // in one group
inline constexpr int MaxCriteria = 10; // the vocabulary's size: a file names no criterion twice
inline constexpr int MaxGroups = 26; // one per letter

struct Rules
{
    std::int32_t winPoints = 3;
    std::int32_t drawPoints = 1;
    Procedure procedure = Procedure::InTurn;
    int criterionCount = 0;
    std::array<Criterion, MaxCriteria> criteria {};

    static Rules make(std::int32_t win, std::int32_t draw, std::span<const Criterion> order,
        Procedure procedure = Procedure::InTurn);
};

// The rules of an edition's groups, and those that rank its third-placed teams.
Rules groupRules(const editions::Edition &edition);
Rules thirdsRules(const editions::Edition &edition);

// One match of a group: its two teams by their place in the group's draw order (0 first), and the
// score; a negative score is a match not played (yet).
struct Match
{
    int team1 = 0;
    int team2 = 0;
    std::int32_t goals1 = -1;
    std::int32_t goals2 = -1;

    bool played() const { return goals1 >= 0 && goals2 >= 0; }
};

// One team's line of the table.
struct Row
{
    int team = 0; // place in the group's draw order
    std::int32_t points = 0;
    std::int32_t played = 0;
    std::int32_t wins = 0;
    std::int32_t draws = 0;
    std::int32_t losses = 0;
    std::int32_t goalsFor = 0;
    std::int32_t goalsAgainst = 0;

    std::int32_t goalDifference() const
    {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(goalsFor) - static_cast<std::uint32_t>(goalsAgainst));
    }
};

// What stands between one place and the next.
struct Separation
{
    // Level: no criterion a prediction can know tells the two apart. `criterion` is then the one
    // that would decide (fair play, the world ranking, lots), or empty when the order names none and
    // the teams simply stay as the ranking leaves them.
    bool level = true;
    std::optional<Criterion> criterion;
    // Not level: the two teams' figures on that criterion, the upper team's first.
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    // For a head-to-head criterion: the teams among whose matches the figures count, bit t for the
    // team at place t of the draw order.
    std::uint32_t concerned = 0;
};

struct GroupTable
{
    int teamCount = 0;
    std::array<Row, MaxTeams> rows {}; // in table order, place 1 first
    std::array<Separation, MaxTeams - 1> separations {}; // [p]: between places p + 1 and p + 2
};

// Ranks a group of teamCount teams (2 to MaxTeams) from its matches, in the order they are played
// (the exchanges of 2002 depend on it). False, with the table left empty, when the group is too
// large or a match names a team outside it.
bool rankGroup(const Rules &rules, int teamCount, std::span<const Match> matches, GroupTable &table);

// The third-placed teams of the groups, ranked across groups.
struct ThirdRow
{
    int group = 0; // the group's index in the edition's order
    Row row;
};

struct ThirdsTable
{
    int count = 0;
    std::array<ThirdRow, MaxGroups> rows {};
    std::array<Separation, MaxGroups - 1> separations {};
};

// Ranks the third of every group that has one by the thirds' rules, always in turn: head-to-head
// criteria do not apply across groups and are passed over, and teams level stay in the order of
// their groups. The first `qualify` of the edition go through.
void rankThirds(const Rules &rules, std::span<const GroupTable> groups, ThirdsTable &table);

} // namespace pronosto::ranking
