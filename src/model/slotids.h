// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pronosto {

// The 2002 form: the boxes and labels of 2002's window, whose names are also the keys of 2002's
// results files ("GA11", "Final811pk"). Its sizes are the form's, fixed as its file format is; the
// tournament played in it (teams, draw, fixtures, bracket, points, tie-break order) comes from the
// 2002 edition file, which teams.cpp checks fits the form. Other editions have no fixed form.
//
// Groups are numbered 0..7 for A..H; matches, sides and table places count from 1 as on screen.
inline constexpr int GroupCount = 8;
inline constexpr int GroupMatchCount = 6;
inline constexpr int TeamCount = 32;
inline constexpr int PlacesPerGroup = 4;

// The five knockout stages in the order of play.
enum class Stage : int { Final8 = 0, Final4, Final2, Third, Final };
inline constexpr int StageCount = 5;
inline constexpr Stage AllStages[StageCount] = {Stage::Final8, Stage::Final4, Stage::Final2, Stage::Third,
                                                 Stage::Final};

constexpr int matchCount(Stage stage)
{
    constexpr int counts[StageCount] = {8, 4, 2, 1, 1};
    return counts[static_cast<int>(stage)];
}

// The figures of a group table, in the order of the table's columns.
enum class StandingColumn : int { Pts = 0, P, W, T, L, GF, GA, PM };
inline constexpr int StandingColumnCount = 8;

inline const QString Placeholder = QStringLiteral("xxxxxxxxxx");

inline QChar groupLetter(int group)
{
    return QChar(u'A' + group);
}

// Every slot has a fixed integer id. The layout is private to these functions: model code asks
// for ids by group/match/side or stage/match/side and never builds names.
using SlotId = int;

namespace slot {

inline constexpr int PerGroup = 60;
inline constexpr int KnockoutBase = GroupCount * PerGroup; // 480
inline constexpr int KnockoutSides = 32;                   // 16 matches x 2 sides
inline constexpr SlotId ChampionId = KnockoutBase + 3 * KnockoutSides; // 576
inline constexpr SlotId PenaltyHeadingBase = ChampionId + 1;           // Final8PKLbl ... FinalPKLbl
inline constexpr int Count = PenaltyHeadingBase + StageCount;         // 582

constexpr SlotId fixtureLabel(int group, int match, int side)
{
    return group * PerGroup + (match - 1) * 2 + (side - 1);
}
constexpr SlotId groupScore(int group, int match, int side)
{
    return group * PerGroup + 12 + (match - 1) * 2 + (side - 1);
}
constexpr SlotId groupName(int group, int place)
{
    return group * PerGroup + 24 + (place - 1);
}
constexpr SlotId standing(int group, StandingColumn column, int place)
{
    return group * PerGroup + 28 + static_cast<int>(column) * 4 + (place - 1);
}

constexpr int knockoutSideIndex(Stage stage, int match, int side)
{
    constexpr int offsets[StageCount] = {0, 16, 24, 28, 30};
    return offsets[static_cast<int>(stage)] + (match - 1) * 2 + (side - 1);
}
constexpr SlotId knockoutName(Stage stage, int match, int side)
{
    return KnockoutBase + knockoutSideIndex(stage, match, side);
}
constexpr SlotId knockoutScore(Stage stage, int match, int side)
{
    return KnockoutBase + KnockoutSides + knockoutSideIndex(stage, match, side);
}
constexpr SlotId knockoutPenalty(Stage stage, int match, int side)
{
    return KnockoutBase + 2 * KnockoutSides + knockoutSideIndex(stage, match, side);
}
constexpr SlotId champion()
{
    return ChampionId;
}
// "Pen." headings: Final8PKLbl, Final4PKLbl, Final2PKLbl, ThirdPKLbl, FinalPKLbl. The last two
// carry the open/closed state of the third-place and final penalties in their enabled flag.
constexpr SlotId penaltyHeading(Stage stage)
{
    return PenaltyHeadingBase + static_cast<int>(stage);
}

enum class Kind { FixtureLabel, GroupScore, GroupName, Standing, KnockoutName, KnockoutScore, KnockoutPenalty,
                  Champion, PenaltyHeading };

// What a slot id stands for; the inverse of the functions above.
struct Address
{
    Kind kind;
    int group = -1; // for group slots
    Stage stage = Stage::Final8; // for knockout slots and headings
    int match = 0;
    int side = 0;
    int place = 0;
    StandingColumn column = StandingColumn::Pts;
};

Address address(SlotId id);

// The stems the names are built from: "Final8", "Final4", "Final2", "Third", "Final" for the stages,
// "Pts" ... "PM" for the table columns. The window's own controls (headings, panels, clear buttons)
// are named from the same stems.
QStringView stageStem(Stage stage);
QStringView columnStem(StandingColumn column);

// The slot's name as the window's controls, the results file and debugging know it ("GA11", "Final811pk").
QString name(SlotId id);
// The id for a name, or -1.
SlotId find(const QString &name);

} // namespace slot
} // namespace pronosto
