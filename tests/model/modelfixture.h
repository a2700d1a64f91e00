// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/tournament.h"

#include <QRandomGenerator>
#include <QStringList>

namespace pronosto::testing {

// Writes a group's results given as "a-b" texts, match 1 first; "" leaves a match alone.
inline void enterGroup(Tournament &t, int group, const QStringList &results)
{
    for (int m = 1; m <= results.size(); ++m) {
        const QStringList sides = results[m - 1].split(QLatin1Char('-'));
        if (sides.size() != 2)
            continue;
        t.setGroupScore(group, m, 1, sides[0]);
        t.setGroupScore(group, m, 2, sides[1]);
    }
}

inline QStringList tableNames(const Tournament &t, int group)
{
    QStringList names;
    for (int place = 1; place <= PlacesPerGroup; ++place)
        names << t.groupName(group, place);
    return names;
}

// Fills every group so that the listing order's first team wins everything and the second is runner-up.
inline void enterAllGroups(Tournament &t)
{
    using namespace Qt::StringLiterals;
    for (int g = 0; g < GroupCount; ++g) {
        for (int m = 1; m <= GroupMatchCount; ++m) {
            const int team1 = teams::fixtureTeam(g, m, 1);
            const int team2 = teams::fixtureTeam(g, m, 2);
            const auto &order = teams::listing(g);
            const auto rank = [&](int team) { return int(std::find(order.begin(), order.end(), team) - order.begin()); };
            const bool firstWins = rank(team1) < rank(team2);
            t.setGroupScore(g, m, 1, firstWins ? u"2"_s : u"0"_s);
            t.setGroupScore(g, m, 2, firstWins ? u"0"_s : u"2"_s);
        }
    }
}

inline void play(Tournament &t, Stage stage, int match, const QString &a, const QString &b)
{
    t.setKnockoutScore(stage, match, 1, a);
    t.setKnockoutScore(stage, match, 2, b);
}

// Decides every knockout match for side 1, 2-1.
inline void playAllKnockout(Tournament &t)
{
    using namespace Qt::StringLiterals;
    for (Stage stage : AllStages)
        for (int m = 1; m <= matchCount(stage); ++m)
            play(t, stage, m, u"2"_s, u"1"_s);
}

// Every slot's name, text and flags (enabled, shown, bold): two equal lists are one program state.
inline QStringList slotState(const Tournament &t)
{
    using namespace Qt::StringLiterals;
    const SlotStore &s = t.store();
    QStringList state;
    for (SlotId id = 0; id < SlotStore::count(); ++id) {
        state << slot::name(id) % u'=' % s.text(id) % (s.isEnabled(id) ? u" e"_s : u" d"_s)
                     % (s.isShown(id) ? u" s"_s : u" h"_s) % (s.isBold(id) ? u" b"_s : u" n"_s);
    }
    return state;
}

// The boxes a user can type into now: enabled and shown score and penalty boxes.
inline QList<SlotId> typeableBoxes(const Tournament &t)
{
    QList<SlotId> boxes;
    for (SlotId id = 0; id < SlotStore::count(); ++id) {
        const slot::Kind kind = slot::address(id).kind;
        const bool box = kind == slot::Kind::GroupScore || kind == slot::Kind::KnockoutScore
                         || kind == slot::Kind::KnockoutPenalty;
        if (box && t.store().isEnabled(id) && t.store().isShown(id))
            boxes << id;
    }
    return boxes;
}

// A score as a user types it: mostly small figures, sometimes a draw-prone 1, sometimes nothing.
inline QString randomScore(QRandomGenerator &random)
{
    static const QStringList scores = {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("10")};
    return scores[random.bounded(int(scores.size()))];
}

} // namespace pronosto::testing
