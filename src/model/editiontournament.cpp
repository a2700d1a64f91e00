// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/editiontournament.h"

#include "model/tournament.h"

#include <algorithm>
#include <limits>

namespace pronosto {

using namespace Qt::StringLiterals;
using editions::Side;

namespace {

// A group score as the ranking counts it; false for an empty box or a text that is no 32-bit whole number.
bool groupGoals(const QString &text, std::int32_t &goals)
{
    if (!isWholeNumber(text))
        return false;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v > std::numeric_limits<std::int32_t>::max())
        return false;
    goals = static_cast<std::int32_t>(v);
    return true;
}

QString sortedLetters(QString letters)
{
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

EditionBoxes realResultBoxes(const editions::Edition &edition)
{
    EditionBoxes boxes(size_t(edition.matches.size()));
    for (const editions::Match &m : edition.matches) {
        if (!m.result)
            continue;
        MatchBoxes &b = boxes[size_t(m.number - 1)];
        for (int s = 0; s < 2; ++s) {
            b.score[s] = QString::number(m.result->score[s]);
            if (m.result->penalties)
                b.penalty[s] = QString::number((*m.result->penalties)[size_t(s)]);
        }
    }
    return boxes;
}

EditionTournament::EditionTournament(editions::Edition edition)
    : m_edition(std::move(edition))
    , m_groupRules(ranking::groupRules(m_edition))
    , m_thirdsRules(ranking::thirdsRules(m_edition))
{
    QHash<QString, int> teamIndex;
    teamIndex.reserve(m_edition.teams.size());
    for (int t = 0; t < m_edition.teams.size(); ++t)
        teamIndex.insert(m_edition.teams[t].id, t);
    for (const editions::Group &g : m_edition.groups) {
        Group group;
        group.letter = g.letter;
        for (const QString &id : g.teams)
            group.teams.append(teamIndex.value(id, -1));
        m_groups.push_back(group);
    }
    m_matchGroup.assign(size_t(matchCount()), -1);
    m_matchTeams.assign(size_t(matchCount()), {-1, -1});
    for (const editions::Match &m : m_edition.matches) {
        auto &teams = m_matchTeams[size_t(m.number - 1)];
        for (size_t s = 0; s < 2; ++s) {
            if (m.sides[s].kind == Side::Kind::Team)
                teams[s] = teamIndex.value(m.sides[s].team, -1);
        }
        if (m.group.isNull())
            continue;
        const int g = groupIndex(m.group);
        m_matchGroup[size_t(m.number - 1)] = g;
        Group &group = m_groups[size_t(g)];
        group.matches.append(m.number);
        // The ranking counts a group's teams by their place in its draw order.
        for (size_t s = 0; s < 2; ++s)
            teams[s] = int(group.teams.indexOf(teams[s]));
    }
    for (const editions::Match &m : m_edition.matches) {
        const editions::Stage *stage = m_edition.stage(m.stage);
        if (m.group.isNull() && stage && !stage->thirdPlace)
            m_final = m.number; // the last knockout match that is not for third place
    }
    m_rowBySet.reserve(m_edition.thirds.rows.size());
    for (int row = 0; row < m_edition.thirds.rows.size(); ++row)
        m_rowBySet.insert(sortedLetters(m_edition.thirds.rows[row]), row);

    m_boxes.assign(size_t(matchCount()), MatchBoxes());
    m_sides.assign(size_t(matchCount()), Sides());
    compute(false);
}

int EditionTournament::groupIndex(QChar letter) const
{
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].letter == letter)
            return static_cast<int>(g);
    }
    return -1;
}

int EditionTournament::teamAt(int group, int place) const
{
    if (group < 0 || group >= groupCount())
        return -1;
    const Group &g = m_groups[size_t(group)];
    if (place < 1 || place > g.table.teamCount)
        return -1;
    return g.teams.value(g.table.rows[size_t(place - 1)].team, -1);
}

int EditionTournament::winner(int number) const
{
    const int side = winnerSide(number);
    return side == 0 ? -1 : team(number, side);
}

int EditionTournament::loser(int number) const
{
    const int side = winnerSide(number);
    return side == 0 ? -1 : team(number, 3 - side);
}

int EditionTournament::champion() const
{
    return m_final > 0 ? winner(m_final) : -1;
}

bool EditionTournament::entered(const QString &text) const
{
    return isWholeNumber(text);
}

void EditionTournament::setBoxes(const EditionBoxes &boxes)
{
    m_boxes = boxes;
    m_boxes.resize(size_t(matchCount()));
    compute(false);
}

void EditionTournament::setScore(int number, int side, const QString &text)
{
    if (number < 1 || number > matchCount() || side < 1 || side > 2)
        return;
    m_boxes[size_t(number - 1)].score[side - 1] = text;
    compute(true);
}

void EditionTournament::setPenalty(int number, int side, const QString &text)
{
    if (number < 1 || number > matchCount() || side < 1 || side > 2 || m_matchGroup[size_t(number - 1)] >= 0)
        return;
    m_boxes[size_t(number - 1)].penalty[side - 1] = text;
    compute(true);
}

void EditionTournament::clearGroup(int group)
{
    if (group < 0 || group >= groupCount())
        return;
    for (int number : m_groups[size_t(group)].matches)
        m_boxes[size_t(number - 1)] = MatchBoxes();
    compute(true);
}

void EditionTournament::clearStage(const QString &stageId)
{
    for (const editions::Match &m : m_edition.matches) {
        if (m.stage == stageId) {
            m_boxes[size_t(m.number - 1)].score[0].clear();
            m_boxes[size_t(m.number - 1)].score[1].clear();
        }
    }
    compute(true);
}

void EditionTournament::clearAll()
{
    std::fill(m_boxes.begin(), m_boxes.end(), MatchBoxes());
    compute(true);
}

void EditionTournament::compute(bool edit)
{
    // The groups: each table from its matches in the order of play.
    std::vector<ranking::GroupTable> tables;
    tables.reserve(m_groups.size());
    for (Group &group : m_groups) {
        std::vector<ranking::Match> matches;
        group.played = 0;
        for (int number : group.matches) {
            ranking::Match r;
            r.team1 = m_matchTeams[size_t(number - 1)][0];
            r.team2 = m_matchTeams[size_t(number - 1)][1];
            const MatchBoxes &b = m_boxes[size_t(number - 1)];
            std::int32_t g1 = 0;
            std::int32_t g2 = 0;
            if (groupGoals(b.score[0], g1) && groupGoals(b.score[1], g2)) {
                r.goals1 = g1;
                r.goals2 = g2;
                ++group.played;
            }
            matches.push_back(r);
        }
        ranking::rankGroup(m_groupRules, int(group.teams.size()), matches, group.table);
        tables.push_back(group.table);
    }

    // The best thirds, and the row of the allocation table for the groups they come from.
    m_allocation.clear();
    m_thirds = ranking::ThirdsTable();
    const editions::Thirds &thirds = m_edition.thirds;
    if (thirds.qualify > 0) {
        ranking::rankThirds(m_thirdsRules, tables, m_thirds);
        QString letters;
        for (int k = 0; k < thirds.qualify && k < m_thirds.count; ++k)
            letters.append(m_groups[size_t(m_thirds.rows[size_t(k)].group)].letter);
        const int row = m_rowBySet.value(sortedLetters(letters), -1);
        if (row >= 0)
            m_allocation = thirds.rows[row];
    }

    // The knockout matches in the order of play: each takes its teams from the groups, the thirds or
    // matches played before it.
    for (const editions::Match &m : m_edition.matches) {
        if (!m.group.isNull())
            continue;
        const size_t i = size_t(m.number - 1);
        MatchBoxes &b = m_boxes[i];
        Sides &sides = m_sides[i];
        for (int s = 0; s < 2; ++s) {
            const Side &rule = m.sides[s];
            int team = -1;
            switch (rule.kind) {
            case Side::Kind::Team:
                team = m_matchTeams[i][size_t(s)];
                break;
            case Side::Kind::GroupPlace:
                team = teamAt(groupIndex(rule.group), rule.place);
                break;
            case Side::Kind::Third: {
                const int column = int(thirds.columns.indexOf(m.number));
                if (column >= 0 && column < m_allocation.size())
                    team = teamAt(groupIndex(m_allocation[column]), 3);
                break;
            }
            case Side::Kind::Winner:
                team = winner(rule.match);
                break;
            case Side::Kind::Loser:
                team = loser(rule.match);
                break;
            }
            if (edit && team != sides.team[s]) {
                const bool fromGroups = rule.kind == Side::Kind::GroupPlace || rule.kind == Side::Kind::Third;
                if (fromGroups) {
                    // Another team in a first-round match: the scores typed were for the one before.
                    b.score[0].clear();
                    b.score[1].clear();
                } else if (team < 0) {
                    b.score[s].clear();
                }
            }
            sides.team[s] = team;
        }

        const bool scored = entered(b.score[0]) && entered(b.score[1]);
        const int c = scored ? compareWholeNumbers(b.score[0], b.score[1]) : 1;
        sides.penaltiesOpen = scored && c == 0;
        if (edit && !sides.penaltiesOpen) {
            b.penalty[0].clear();
            b.penalty[1].clear();
        }
        sides.winner = 0;
        if (sides.team[0] >= 0 && sides.team[1] >= 0 && scored) {
            if (c != 0) {
                sides.winner = c > 0 ? 1 : 2;
            } else if (entered(b.penalty[0]) && entered(b.penalty[1])) {
                const int p = compareWholeNumbers(b.penalty[0], b.penalty[1]);
                if (p != 0)
                    sides.winner = p > 0 ? 1 : 2;
            }
        }
    }
}

QStringList EditionTournament::problems() const
{
    QStringList found;
    auto check = [&](const QString &text) {
        std::int32_t goals = 0;
        if (!text.isEmpty() && !(isWholeNumber(text) && groupGoals(text, goals))) {
            const QString message = invalidIntegerMessage(text);
            if (!found.contains(message))
                found.append(message);
        }
    };
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const MatchBoxes &b = m_boxes[i];
        if (m_matchGroup[i] >= 0) {
            check(b.score[0]);
            check(b.score[1]);
        } else {
            // Knockout boxes compare as digit strings of any length.
            for (const QString &text : {b.score[0], b.score[1], b.penalty[0], b.penalty[1]}) {
                if (!text.isEmpty() && !isWholeNumber(text) && !found.contains(invalidIntegerMessage(text)))
                    found.append(invalidIntegerMessage(text));
            }
        }
    }
    return found;
}

} // namespace pronosto
