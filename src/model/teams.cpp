// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/teams.h"

#include "editions/edition.h"

#include <QHash>

#include <algorithm>

namespace pronosto::teams {

using namespace Qt::StringLiterals;

namespace {

// The 2002 tournament as its edition file describes it, in the indexes the model counts in.
struct Shape
{
    TeamTable englishNames;
    std::array<std::array<int, 4>, GroupCount> listing{};
    int fixtures[GroupCount][GroupMatchCount][2] = {};
    SeedPlace winners[GroupCount] = {};
    SeedPlace runnersUp[GroupCount] = {};
    NextPlace next[StageCount][8] = {};
    int win = 0;
    int draw = 0;
    TieBreakOrder order;
};

[[noreturn]] void unusable(const QString &why)
{
    // The built-in edition is checked when the program is built and by the tests: this is a
    // broken build, not a user's mistake.
    qFatal("the built-in 2002 edition cannot be played: %s", qUtf8Printable(why));
}

Shape readShape()
{
    const editions::Catalogue catalogue = editions::loadCatalogue(2002);
    if (catalogue.editions.isEmpty() || catalogue.editions.constFirst().id != 2002)
        unusable(catalogue.errors.join(u"; "_s));
    const editions::Edition &e = catalogue.editions.constFirst();
    Shape shape;

    // The group tables rank by exchanges (groups.cpp): an overall criterion or one among a tie
    // block, up to three of each, as the loader allows for that procedure.
    if (e.tieBreakProcedure != editions::Procedure::Exchanges)
        unusable(u"its tie-break order is not applied by exchanges, as the group tables are"_s);
    for (const editions::Criterion c : e.tieBreaks) {
        TieBreakOrder &o = shape.order;
        switch (c) {
        case editions::Criterion::Points:
        case editions::Criterion::GoalDifference:
        case editions::Criterion::GoalsFor:
            if (o.overallCount == int(o.overall.size()))
                unusable(u"its tie-break order has more overall criteria than the tables hold"_s);
            o.overall[size_t(o.overallCount++)] = c;
            break;
        case editions::Criterion::HeadToHeadPoints:
        case editions::Criterion::HeadToHeadGoalDifference:
        case editions::Criterion::HeadToHeadGoalsFor:
            if (o.headToHeadCount == int(o.headToHead.size()))
                unusable(u"its tie-break order has more head-to-head criteria than the tables hold"_s);
            o.headToHead[size_t(o.headToHeadCount++)] = c;
            break;
        default:
            unusable(u"its tie-break order names %1, which exchanges do not apply"_s.arg(editions::criterionName(c)));
        }
    }
    shape.win = e.winPoints;
    shape.draw = e.drawPoints;

    // Team indexes follow the edition's list of teams, 1 first: the index a results file's
    // Favorite holds.
    if (e.teams.size() != TeamCount)
        unusable(u"not %1 teams"_s.arg(TeamCount));
    QHash<QString, int> index;
    for (int t = 0; t < TeamCount; ++t) {
        index.insert(e.teams[t].id, t + 1);
        shape.englishNames[size_t(t + 1)] = e.teams[t].name.en;
    }

    if (e.groups.size() != GroupCount)
        unusable(u"not %1 groups"_s.arg(GroupCount));
    int played[GroupCount] = {};
    for (int g = 0; g < GroupCount; ++g) {
        if (e.groups[g].teams.size() != PlacesPerGroup)
            unusable(u"group %1 has not %2 teams"_s.arg(groupLetter(g)).arg(PlacesPerGroup));
        for (int p = 0; p < PlacesPerGroup; ++p)
            shape.listing[size_t(g)][size_t(p)] = index.value(e.groups[g].teams[p]);
    }

    // The knockout stages in the order of play are the model's stages; a stage's matches in the
    // order of their numbers are its matches 1, 2 ...
    QList<const editions::Stage *> stages;
    for (const editions::Stage &s : e.stages) {
        if (!s.groupStage)
            stages << &s;
    }
    if (stages.size() != StageCount)
        unusable(u"not %1 knockout stages"_s.arg(StageCount));
    QHash<int, NextPlace> where; // match number -> its stage and place in it
    int inStage[StageCount] = {};
    for (const editions::Match &m : e.matches) {
        if (!m.group.isNull()) {
            const int g = m.group.unicode() - u'A';
            if (g < 0 || g >= GroupCount || played[g] == GroupMatchCount)
                unusable(u"match %1 does not fit the groups"_s.arg(m.number));
            for (int side = 0; side < 2; ++side)
                shape.fixtures[g][played[g]][side] = index.value(m.sides[side].team);
            ++played[g];
            continue;
        }
        const auto stage = std::find_if(stages.begin(), stages.end(),
                                        [&](const editions::Stage *s) { return s->id == m.stage; });
        const int k = int(stage - stages.begin());
        if (stage == stages.end() || inStage[k] == matchCount(AllStages[k]))
            unusable(u"match %1 does not fit the knockout stages"_s.arg(m.number));
        where.insert(m.number, {AllStages[k], ++inStage[k], 0});
    }
    for (const editions::Match &m : e.matches) {
        if (!m.group.isNull())
            continue;
        const NextPlace here = where.value(m.number);
        for (int side = 0; side < 2; ++side) {
            const editions::Side &s = m.sides[side];
            if (s.kind == editions::Side::Kind::GroupPlace && here.stage == Stage::Final8) {
                const int g = s.group.unicode() - u'A';
                if (g < 0 || g >= GroupCount || (s.place != 1 && s.place != 2))
                    unusable(u"match %1 takes no group's first or second"_s.arg(m.number));
                (s.place == 1 ? shape.winners : shape.runnersUp)[g] = {here.match, side + 1};
            } else if (s.kind == editions::Side::Kind::Winner && where.contains(s.match)) {
                const NextPlace from = where.value(s.match);
                shape.next[int(from.stage)][from.match - 1] = {here.stage, here.match, side + 1};
            } else if (!(s.kind == editions::Side::Kind::Loser && here.stage == Stage::Third
                         && where.value(s.match).stage == Stage::Final2 && where.value(s.match).match == side + 1)) {
                // The match for third place takes the loser of semi-final 1 on side 1, of 2 on side 2.
                unusable(u"match %1's side %2 is not one the model plays"_s.arg(m.number).arg(side + 1));
            }
        }
    }
    // Every place filled: no team, match or winner left without its place.
    for (int g = 0; g < GroupCount; ++g) {
        if (played[g] != GroupMatchCount || shape.winners[g].match == 0 || shape.runnersUp[g].match == 0)
            unusable(u"group %1 is not played or seeded whole"_s.arg(groupLetter(g)));
        for (int p = 0; p < PlacesPerGroup; ++p) {
            if (shape.listing[size_t(g)][size_t(p)] == 0)
                unusable(u"group %1 names a team the edition lacks"_s.arg(groupLetter(g)));
        }
        for (int m = 0; m < GroupMatchCount; ++m) {
            if (shape.fixtures[g][m][0] == 0 || shape.fixtures[g][m][1] == 0)
                unusable(u"a match of group %1 names a team the edition lacks"_s.arg(groupLetter(g)));
        }
    }
    for (const Stage stage : {Stage::Final8, Stage::Final4, Stage::Final2}) {
        for (int m = 1; m <= matchCount(stage); ++m) {
            if (shape.next[int(stage)][m - 1].match == 0)
                unusable(u"a knockout winner has no next match"_s);
        }
    }
    return shape;
}

const Shape &shape()
{
    static const Shape read = readShape();
    return read;
}

// What the 1/8-final name slots show before their group is first computed, by match and side: the
// window's look at the start, no fact of the tournament, so not in the edition file.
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
    return shape().englishNames[static_cast<size_t>(team)];
}

const TeamTable &englishNames()
{
    return shape().englishNames;
}

const std::array<int, 4> &listing(int group)
{
    return shape().listing[static_cast<size_t>(group)];
}

int fixtureTeam(int group, int match, int side)
{
    return shape().fixtures[group][match - 1][side - 1];
}

SeedPlace seedWinner(int group)
{
    return shape().winners[group];
}

SeedPlace seedRunnerUp(int group)
{
    return shape().runnersUp[group];
}

NextPlace winnerPlace(Stage stage, int match)
{
    return shape().next[int(stage)][match - 1];
}

int winPoints()
{
    return shape().win;
}

int drawPoints()
{
    return shape().draw;
}

const TieBreakOrder &tieBreakOrder()
{
    return shape().order;
}

int initialFinal8Team(int match, int side)
{
    return InitialFinal8[match - 1][side - 1];
}

QString initialFinal8Name(int match, int side)
{
    return englishName(initialFinal8Team(match, side));
}

} // namespace pronosto::teams
