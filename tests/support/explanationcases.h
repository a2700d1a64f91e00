// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Group A's tables and what separates each team from the next, one table of cases for the model
// and for the program's --explain, so both are held to the same answers.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace pronosto::testing {

struct ExpectedSeparation
{
    QString criterion; // the machine word: "points", "tie-goals-scored", "level"
    int upper = 0;     // the two figures compared (0 and 0 for "level")
    int lower = 0;
    QStringList concerned; // for the tie criteria: the block's teams, top first
};

struct ExplanationCase
{
    const char *name;
    QStringList results; // group A's matches 1..6 as "a-b"; a side left empty is a box left empty
    QStringList table;   // the English names in places 1..4
    std::array<ExpectedSeparation, 3> separations; // places 1 and 2, 2 and 3, 3 and 4
};

// Group A: 1 France - Senegal, 2 Uruguay - Denmark, 3 Denmark - Senegal, 4 France - Uruguay,
// 5 Denmark - France, 6 Senegal - Uruguay.
inline QList<ExplanationCase> groupAExplanationCases()
{
    using namespace Qt::StringLiterals;
    const ExpectedSeparation level{u"level"_s, 0, 0, {}};
    return {
        // Two ties on different points, each settled by the match between its two teams.
        {"two ties on different points",
         {u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s},
         {u"Senegal"_s, u"Denmark"_s, u"Uruguay"_s, u"France"_s},
         {{{u"tie-points"_s, 3, 0, {u"Senegal"_s, u"Denmark"_s}},
           {u"points"_s, 6, 3, {}},
           {u"tie-points"_s, 3, 0, {u"Uruguay"_s, u"France"_s}}}}},
        // Nothing separates three teams that beat each other in a circle: they stay as ranked.
        {"perfect circle",
         {u"1-0"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s},
         {u"France"_s, u"Denmark"_s, u"Senegal"_s, u"Uruguay"_s},
         {{level, level, {u"points"_s, 6, 0, {}}}}},
        // Only the two level on all three first criteria form the block; France is third on goal
        // difference although it beat Denmark.
        {"three on points, two of them level",
         {u"0-1"_s, u"0-2"_s, u"2-1"_s, u"2-1"_s, u"0-1"_s, u"2-0"_s},
         {u"Denmark"_s, u"Senegal"_s, u"France"_s, u"Uruguay"_s},
         {{{u"tie-points"_s, 3, 0, {u"Denmark"_s, u"Senegal"_s}},
           {u"goal-difference"_s, 2, 1, {}},
           {u"points"_s, 6, 0, {}}}}},
        // Two pairs on the same points form one block of four, whose matches are all the group's:
        // neither pair is separated, although Uruguay beat Senegal.
        {"two pairs on the same points",
         {u"1-2"_s, u"1-2"_s, u"0-0"_s, u"0-0"_s, u"0-1"_s, u"1-2"_s},
         {u"Senegal"_s, u"Uruguay"_s, u"France"_s, u"Denmark"_s},
         {{level, {u"goals-scored"_s, 3, 2, {}}, level}}},
        // A group computed without any match counted: one block of four with an empty mini-table.
        {"no result entered",
         {u"1-"_s},
         {u"France"_s, u"Denmark"_s, u"Senegal"_s, u"Uruguay"_s},
         {{level, level, level}}},
        // Three teams level on points, goal difference and goals: the matches among the three decide,
        // so Senegal is first although it lost to France.
        {"three teams form the block",
         {u"1-0"_s, u"0-3"_s, u"0-2"_s, u"3-1"_s, u"1-0"_s, u"2-1"_s},
         {u"Senegal"_s, u"France"_s, u"Denmark"_s, u"Uruguay"_s},
         {{{u"tie-goal-difference"_s, 1, 0, {u"Senegal"_s, u"France"_s, u"Denmark"_s}},
           {u"tie-goal-difference"_s, 0, -1, {u"Senegal"_s, u"France"_s, u"Denmark"_s}},
           {u"points"_s, 6, 0, {}}}}},
        // France 1-1 Senegal, Uruguay 2-1 Denmark, Denmark 0-1 Senegal, France 0-0 Uruguay, Denmark
        // 2-3 France, Senegal 2-2 Uruguay. France, Senegal and Uruguay have 5 points each, goal
        // difference +1 and 4 goals; among the three every match was drawn (2 points and goal
        // difference 0 each), so goals scored in those matches alone decide: Senegal 1 + 2 = 3,
        // Uruguay 0 + 2 = 2, France 1 + 0 = 1. Denmark lost all three.
        {"goals scored among the tied teams",
         {u"1-1"_s, u"2-1"_s, u"0-1"_s, u"0-0"_s, u"2-3"_s, u"2-2"_s},
         {u"Senegal"_s, u"Uruguay"_s, u"France"_s, u"Denmark"_s},
         {{{u"tie-goals-scored"_s, 3, 2, {u"Senegal"_s, u"Uruguay"_s, u"France"_s}},
           {u"tie-goals-scored"_s, 2, 1, {u"Senegal"_s, u"Uruguay"_s, u"France"_s}},
           {u"points"_s, 5, 0, {}}}}},
    };
}

} // namespace pronosto::testing
