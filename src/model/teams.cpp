// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/teams.h"

namespace pronosto::teams {

using namespace Qt::StringLiterals;

namespace {

const TeamTable EnglishNames = {
    QString(),      u"Argentina"_s, u"Belgium"_s,      u"Brazil"_s,       u"Cameroon"_s,     u"China"_s,
    u"Costa Rica"_s, u"Croatia"_s,   u"Denmark"_s,      u"Ecuador"_s,      u"England"_s,      u"France"_s,
    u"Germany"_s,   u"Ireland"_s,   u"Italy"_s,        u"Japan"_s,        u"Mexico"_s,       u"Nigeria"_s,
    u"Paraguay"_s,  u"Poland"_s,    u"Portugal"_s,     u"Russia"_s,       u"Saudi Arabia"_s, u"Senegal"_s,
    u"Slovenia"_s,  u"South Africa"_s, u"South Korea"_s, u"Spain"_s,      u"Sweden"_s,       u"Tunisia"_s,
    u"Turkey"_s,    u"Uruguay"_s,   u"USA"_s,
};

// Listing order of each group: the start order of every computation.
constexpr std::array<std::array<int, 4>, GroupCount> Listing = {{
    {11, 8, 23, 31}, // A France, Denmark, Senegal, Uruguay
    {18, 24, 25, 27}, // B Paraguay, Slovenia, South Africa, Spain
    {3, 5, 6, 30},   // C Brazil, China, Costa Rica, Turkey
    {19, 20, 26, 32}, // D Poland, Portugal, South Korea, USA
    {4, 12, 13, 22}, // E Cameroon, Germany, Ireland, Saudi Arabia
    {1, 10, 17, 28}, // F Argentina, England, Nigeria, Sweden
    {7, 9, 14, 16},  // G Croatia, Ecuador, Italy, Mexico
    {2, 15, 21, 29}, // H Belgium, Japan, Russia, Tunisia
}};

// Each group's six matches as (side 1, side 2) team indexes.
constexpr int Fixtures[GroupCount][GroupMatchCount][2] = {
    {{11, 23}, {31, 8}, {8, 23}, {11, 31}, {8, 11}, {23, 31}},    // A
    {{18, 25}, {27, 24}, {27, 18}, {25, 24}, {25, 27}, {24, 18}}, // B
    {{3, 30}, {5, 6}, {3, 5}, {6, 30}, {6, 3}, {30, 5}},          // C
    {{26, 19}, {32, 20}, {26, 32}, {20, 19}, {20, 26}, {19, 32}}, // D
    {{13, 4}, {12, 22}, {12, 13}, {4, 22}, {22, 13}, {4, 12}},    // E
    {{1, 17}, {10, 28}, {28, 17}, {1, 10}, {28, 1}, {17, 10}},    // F
    {{7, 16}, {14, 9}, {14, 7}, {16, 9}, {16, 14}, {9, 7}},       // G
    {{15, 2}, {21, 29}, {21, 15}, {29, 2}, {29, 15}, {2, 21}},    // H
};

// Winner and runner-up places in the 1/8 finals, as (match, side).
constexpr SeedPlace Winners[GroupCount] = {{2, 1}, {4, 1}, {6, 1}, {8, 1}, {1, 1}, {3, 1}, {5, 1}, {7, 1}};
constexpr SeedPlace RunnersUp[GroupCount] = {{3, 2}, {1, 2}, {7, 2}, {5, 2}, {4, 2}, {2, 2}, {8, 2}, {6, 2}};

// What the 1/8-final name slots show before their group is first computed, by match and side.
constexpr int InitialFinal8[8][2] = {
    {4, 24},  // Cameroon, Slovenia
    {18, 12}, // Paraguay, Germany
    {7, 20},  // Croatia, Portugal
    {19, 9},  // Poland, Ecuador
    {11, 10}, // France, England
    {1, 8},   // Argentina, Denmark
    {3, 15},  // Brazil, Japan
    {2, 5},   // Belgium, China
};

} // namespace

QString englishName(int team)
{
    return EnglishNames[static_cast<size_t>(team)];
}

const TeamTable &englishNames()
{
    return EnglishNames;
}

const std::array<int, 4> &listing(int group)
{
    return Listing[static_cast<size_t>(group)];
}

int fixtureTeam(int group, int match, int side)
{
    return Fixtures[group][match - 1][side - 1];
}

SeedPlace seedWinner(int group)
{
    return Winners[group];
}

SeedPlace seedRunnerUp(int group)
{
    return RunnersUp[group];
}

int initialFinal8Team(int match, int side)
{
    return InitialFinal8[match - 1][side - 1];
}

QString initialFinal8Name(int match, int side)
{
    return EnglishNames[static_cast<size_t>(initialFinal8Team(match, side))];
}

} // namespace pronosto::teams
