// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editions/edition.h"
#include "model/slotids.h"

#include <QString>

#include <array>

namespace pronosto {

// The 2002 tournament's teams, groups, fixtures and bracket, as its edition file (built in) gives
// them. Team indexes 1..32 follow the edition's list of teams (the alphabetical order of the
// English names); 0 is "no team".
// Per-team tables are indexed by the team index, so slot 0 of them is unused.
using TeamTable = std::array<QString, TeamCount + 1>;

namespace teams {

// English name of a team index (1..32).
QString englishName(int team);
const TeamTable &englishNames();

// The group's teams in their listing order (the start order of every computation).
const std::array<int, 4> &listing(int group);

// The team on one side of one group match.
int fixtureTeam(int group, int match, int side);

// Where a group's winner and runner-up go: the 1/8-final match (1..8) and side.
struct SeedPlace
{
    int match;
    int side;
};
SeedPlace seedWinner(int group);
SeedPlace seedRunnerUp(int group);

// Where the winner of a match of the 1/8, 1/4 or 1/2 finals plays next: stage, match and side.
struct NextPlace
{
    Stage stage = Stage::Final8;
    int match = 0;
    int side = 0;
};
NextPlace winnerPlace(Stage stage, int match);

// The points for a win and for a draw.
int winPoints();
int drawPoints();

// The group tables' tie-break order as the edition file gives it, applied by exchanges
// (groups.cpp): the criteria over all of a group's matches, then those over the matches among the
// teams of a tie block. The file's loader allows no other form for exchanges, nor a criterion twice.
struct TieBreakOrder
{
    std::array<editions::Criterion, 3> overall{};
    int overallCount = 0;
    std::array<editions::Criterion, 3> headToHead{};
    int headToHeadCount = 0;
};
const TieBreakOrder &tieBreakOrder();

// Team of a 1/8-final name slot before its group was first computed, and its English name.
int initialFinal8Team(int match, int side);
QString initialFinal8Name(int match, int side);

} // namespace teams
} // namespace pronosto
