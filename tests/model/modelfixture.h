#pragma once

#include "model/tournament.h"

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

} // namespace pronosto::testing
