// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groupneeds.h"

#include "model/teams.h"
#include "model/tournament.h"

#include <algorithm>

namespace pronosto::needs {

namespace {

// Any four distinct names will do: the ranking finds its records by name and never compares them.
QString recordName(int index)
{
    return QString(QChar(u'0' + index));
}

std::optional<int> wholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

ProgramRanking::ProgramRanking(const GroupSituation &group)
    : m_matches(group.matches)
{
    Q_ASSERT(group.teams.size() == m_start.size());
    for (size_t k = 0; k < m_start.size(); ++k)
        m_start[k].TeamName = recordName(int(k));
}

void ProgramRanking::rank(std::span<const Score> scores, GroupOrder &table) const
{
    static const std::array<QString, 4> names = {recordName(0), recordName(1), recordName(2), recordName(3)};
    GroupRecords records = m_start;
    for (size_t m = 0; m < m_matches.size(); ++m) {
        Tournament::CountGroupMatch(scores[m].goals1, scores[m].goals2, names[size_t(m_matches[m].side1)],
                                    names[size_t(m_matches[m].side2)], records);
        Tournament::SetGroupStandings(records);
    }
    TieBlocks blocks;
    // No group number: the trace log follows the groups of the window, not these trial rankings.
    Tournament::SetGroupStandingsFinal(records, -1, &blocks);
    table.order.resize(records.size());
    table.separations.resize(records.size() - 1);
    for (size_t p = 0; p < records.size(); ++p)
        table.order[p] = records[p].TeamName.at(0).unicode() - u'0';
    for (size_t p = 0; p + 1 < records.size(); ++p)
        table.separations[p] = separatePlaces(records, blocks, int(p) + 1).criterion;
}

GroupSituation groupSituation(const Tournament &tournament, int group)
{
    GroupSituation situation;
    const std::array<int, 4> &listing = teams::listing(group);
    situation.teams.assign(listing.begin(), listing.end());
    situation.qualifying = QualifyingPlaces;
    const auto indexOf = [&listing](int team) {
        return int(std::find(listing.begin(), listing.end(), team) - listing.begin());
    };
    for (int m = 1; m <= GroupMatchCount; ++m) {
        GroupFixture fixture;
        fixture.side1 = indexOf(teams::fixtureTeam(group, m, 1));
        fixture.side2 = indexOf(teams::fixtureTeam(group, m, 2));
        const std::optional<int> goals1 = wholeNumber(tournament.groupScore(group, m, 1));
        const std::optional<int> goals2 = wholeNumber(tournament.groupScore(group, m, 2));
        if (goals1 && goals2)
            fixture.score = Score{*goals1, *goals2};
        situation.matches.push_back(fixture);
    }
    return situation;
}

GroupPlace groupOfTeam(int team)
{
    for (int g = 0; g < GroupCount; ++g) {
        const std::array<int, 4> &listing = teams::listing(g);
        const auto at = std::find(listing.begin(), listing.end(), team);
        if (at != listing.end())
            return {g, int(at - listing.begin())};
    }
    return {};
}

Analysis analyseTeam(const Tournament &tournament, int team)
{
    const GroupPlace place = groupOfTeam(team);
    const GroupSituation situation = groupSituation(tournament, place.group);
    return analyse(situation, place.index, ProgramRanking(situation));
}

} // namespace pronosto::needs
