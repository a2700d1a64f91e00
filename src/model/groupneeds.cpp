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

namespace {

int teamIndexOf(const Tournament &tournament, const QString &name)
{
    for (int t = 1; t <= TeamCount; ++t) {
        if (tournament.TeamNames[size_t(t)] == name)
            return t;
    }
    return 0;
}

bool groupIsOver(const GroupSituation &situation)
{
    return std::all_of(situation.matches.begin(), situation.matches.end(),
                       [](const GroupFixture &f) { return f.score.has_value(); });
}

// The teams that can still play on one side of a knockout match.
std::vector<int> possibleTeams(const Tournament &tournament, Stage stage, int match, int side)
{
    if (stage == Stage::Final8) {
        for (int g = 0; g < GroupCount; ++g) {
            const teams::SeedPlace winner = teams::seedWinner(g);
            const teams::SeedPlace runnerUp = teams::seedRunnerUp(g);
            const int place = winner.match == match && winner.side == side       ? 1
                              : runnerUp.match == match && runnerUp.side == side ? 2
                                                                                 : 0;
            if (place == 0)
                continue;
            const GroupSituation situation = groupSituation(tournament, g);
            if (groupIsOver(situation))
                return {teamIndexOf(tournament, tournament.groupName(g, place))};
            std::vector<int> teams;
            const ProgramRanking ranking(situation);
            for (int k = 0; k < int(situation.teams.size()); ++k) {
                if (analyse(situation, k, ranking).places & placeBit(place))
                    teams.push_back(situation.teams[size_t(k)]);
            }
            return teams;
        }
        return {};
    }
    const QString &name = tournament.knockoutName(stage, match, side);
    if (name != Placeholder)
        return {teamIndexOf(tournament, name)};
    // Who comes here: the winner of a match of the stage before, or for the match for third place
    // the loser of a 1/2 final (either of its teams).
    const auto both = [&tournament](Stage s, int m) {
        std::vector<int> teams = possibleTeams(tournament, s, m, 1);
        const std::vector<int> other = possibleTeams(tournament, s, m, 2);
        teams.insert(teams.end(), other.begin(), other.end());
        return teams;
    };
    if (stage == Stage::Third)
        return both(Stage::Final2, side);
    for (Stage earlier : {Stage::Final8, Stage::Final4, Stage::Final2}) {
        for (int m = 1; m <= matchCount(earlier); ++m) {
            const KnockoutSide next = knockoutWinnerPlace(earlier, m);
            if (next.stage == stage && next.match == match && next.side == side)
                return both(earlier, m);
        }
    }
    return {};
}

} // namespace

int knockoutMatchNumber(Stage stage, int match)
{
    switch (stage) {
    case Stage::Final8: return 48 + match;
    case Stage::Final4: return 56 + match;
    case Stage::Final2: return 60 + match;
    case Stage::Third: return 63;
    case Stage::Final: return 64;
    }
    return 0;
}

KnockoutPath knockoutPath(const Tournament &tournament, int team)
{
    KnockoutPath path;
    const GroupPlace group = groupOfTeam(team);
    const QString &name = tournament.TeamNames[size_t(team)];
    for (int p = 1; p <= PlacesPerGroup; ++p) {
        if (tournament.groupName(group.group, p) == name)
            path.groupPlace = p;
    }
    if (path.groupPlace > QualifyingPlaces || path.groupPlace == 0)
        return path;

    // The furthest match it has reached.
    std::optional<KnockoutSide> at;
    for (Stage stage : AllStages) {
        for (int m = 1; m <= matchCount(stage); ++m) {
            for (int side = 1; side <= 2; ++side) {
                if (tournament.knockoutName(stage, m, side) == name)
                    at = KnockoutSide{stage, m, side};
            }
        }
    }
    if (!at)
        return path;
    path.stage = at->stage;
    path.match = at->match;
    const int other = 3 - at->side;
    const SlotId otherSlot = slot::knockoutName(at->stage, at->match, other);
    const bool wonIt = tournament.store().isBold(slot::knockoutName(at->stage, at->match, at->side));
    const bool lostIt = tournament.store().isBold(otherSlot);
    if (at->stage == Stage::Final) {
        if (tournament.champion() == name) {
            path.kind = KnockoutPath::Kind::Champion;
            return path;
        }
        if (tournament.champion() != Placeholder) {
            path.kind = KnockoutPath::Kind::Lost;
            path.opponents = {teamIndexOf(tournament, tournament.text(otherSlot))};
            return path;
        }
    } else if (at->stage == Stage::Third) {
        if (wonIt || lostIt) {
            path.kind = KnockoutPath::Kind::Placed;
            path.place = wonIt ? 3 : 4;
            return path;
        }
    } else if (lostIt) {
        path.kind = KnockoutPath::Kind::Lost;
        path.opponents = {teamIndexOf(tournament, tournament.text(otherSlot))};
        return path;
    }
    path.kind = KnockoutPath::Kind::Next;
    path.opponents = possibleTeams(tournament, at->stage, at->match, other);
    if (at->stage == Stage::Final8 || at->stage == Stage::Final4 || at->stage == Stage::Final2) {
        const KnockoutSide next = knockoutWinnerPlace(at->stage, at->match);
        path.afterStage = next.stage;
        path.afterMatch = next.match;
        path.afterOpponents = possibleTeams(tournament, next.stage, next.match, 3 - next.side);
    }
    return path;
}

} // namespace pronosto::needs
