// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/editionexplanation.h"

#include "model/explanation.h"

#include <QStringBuilder>

#include <algorithm>
#include <functional>

namespace pronosto {

using namespace Qt::StringLiterals;

namespace {

// Fills the places from the teams (in table order) and their separations; placeOfBit turns a
// separation's concerned bit into a table place.
template<typename Separations>
QList<ExplainedPlace> explain(const QList<int> &teams, const Separations &separations,
                              const std::function<int(int)> &placeOfBit)
{
    QList<ExplainedPlace> places;
    const int n = int(teams.size());
    for (int p = 0; p < n; ++p) {
        ExplainedPlace e;
        e.place = p + 1;
        e.team = teams[p];
        if (p + 1 < n) {
            const ranking::Separation &s = separations[size_t(p)];
            e.separation = s;
            if (!s.level) {
                QList<int> at;
                for (int bit = 0; bit < 32; ++bit) {
                    if (s.concerned & (1u << bit))
                        at << placeOfBit(bit);
                }
                std::sort(at.begin(), at.end());
                for (int q : at)
                    e.concerned << teams[q];
            } else if (s.criterion) {
                // The run of places level with this one, which the criterion would order.
                int first = p;
                while (first > 0 && separations[size_t(first - 1)].level)
                    --first;
                int last = p + 1;
                while (last + 1 < n && separations[size_t(last)].level)
                    ++last;
                for (int q = first; q <= last; ++q)
                    e.concerned << teams[q];
            }
        }
        places << e;
    }
    return places;
}

QString line(const QString &section, const ExplainedPlace &e, const editions::Edition &edition, int language)
{
    QString word, upper, lower;
    if (e.separation) {
        word = editionSeparationWord(*e.separation).toString();
        if (!e.separation->level) {
            upper = QString::number(e.separation->upper);
            lower = QString::number(e.separation->lower);
        }
    }
    QStringList names;
    for (int team : e.concerned)
        names << edition.teams[team].name.in(language);
    return section % u'\t' % QString::number(e.place) % u'\t' % edition.teams[e.team].name.in(language) % u'\t'
           % word % u'\t' % upper % u'\t' % lower % u'\t' % names.join(u',');
}

bool anyPlayed(const EditionTournament &tournament)
{
    for (int g = 0; g < tournament.groupCount(); ++g) {
        if (tournament.group(g).played > 0)
            return true;
    }
    return false;
}

} // namespace

QStringView editionSeparationWord(const ranking::Separation &separation)
{
    return separation.criterion ? criterionWord(*separation.criterion) : u"level";
}

QList<ExplainedPlace> explainEditionGroup(const EditionTournament &tournament, int group)
{
    const EditionTournament::Group &g = tournament.group(group);
    if (g.played == 0)
        return {};
    const ranking::GroupTable &table = g.table;
    QList<int> teams;
    QList<int> placeOfDraw(table.teamCount, 0);
    for (int p = 0; p < table.teamCount; ++p) {
        const int draw = table.rows[size_t(p)].team;
        teams << g.teams[draw];
        placeOfDraw[draw] = p;
    }
    return explain(teams, table.separations, [&placeOfDraw](int bit) { return placeOfDraw.value(bit); });
}

QList<ExplainedPlace> explainEditionThirds(const EditionTournament &tournament)
{
    const ranking::ThirdsTable &thirds = tournament.thirds();
    if (tournament.edition().thirds.qualify <= 0 || thirds.count == 0 || !anyPlayed(tournament))
        return {};
    QList<int> teams;
    for (int k = 0; k < thirds.count; ++k)
        teams << tournament.teamAt(thirds.rows[size_t(k)].group, 3);
    // Head-to-head criteria do not apply across groups: no separation of thirds names teams by bit.
    return explain(teams, thirds.separations, [](int) { return 0; });
}

QStringList editionExplanationLines(const EditionTournament &tournament, int language)
{
    const editions::Edition &edition = tournament.edition();
    QStringList lines;
    for (int g = 0; g < tournament.groupCount(); ++g) {
        for (const ExplainedPlace &e : explainEditionGroup(tournament, g))
            lines << line(QString(tournament.group(g).letter), e, edition, language);
    }
    for (const ExplainedPlace &e : explainEditionThirds(tournament))
        lines << line(u"THIRDS"_s, e, edition, language);
    return lines;
}

} // namespace pronosto
