// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/editionhints.h"

#include "lang/explanationtexts.h"
#include "model/explanation.h"

namespace pronosto::lang {

using namespace Qt::StringLiterals;
using editions::Criterion;

namespace {

// Said before a head-to-head criterion: what the two were level on first, as the edition orders it.
inline constexpr Trilingual LevelOnPointsText = {u"level on points;", u"igualados en puntos;",
                                                 u"à égalité de points ;"};
// Level on all a prediction can know; %1 names what would decide.
inline constexpr Trilingual UndecidedText = {u"level on everything a prediction knows: %1 would decide",
                                             u"igualados en todo lo que sabe un pronóstico: decidiría %1",
                                             u"à égalité sur tout ce qu'un pronostic connaît : %1 déciderait"};
inline constexpr Trilingual FairPlayText = {u"fair play (the cards)", u"el juego limpio (las tarjetas)",
                                            u"le fair-play (les cartons)"};
inline constexpr Trilingual WorldRankingText = {u"the FIFA world ranking", u"la clasificación mundial de la FIFA",
                                                u"le classement mondial de la FIFA"};
inline constexpr Trilingual LotsText = {u"drawing of lots", u"el sorteo", u"le tirage au sort"};

// The row of the explanation texts 2002's tables use: the same words for the same criteria.
int row(Criterion c)
{
    const pronosto::Criterion r = fromEdition(c);
    return r == pronosto::Criterion::Level ? -1 : static_cast<int>(r);
}

QString figure(Criterion c, std::int32_t v)
{
    const bool difference = c == Criterion::GoalDifference || c == Criterion::HeadToHeadGoalDifference;
    return (difference && v > 0 ? u"+"_s : QString()) + QString::number(v);
}

QString joined(const QStringList &names, int column)
{
    if (names.size() < 2)
        return names.join(QString());
    return QStringList(names.mid(0, names.size() - 1)).join(u", "_s) + ExplainAndTable.text(column) + names.last();
}

QString hint(const ranking::Separation &s, bool upper, const QString &neighbour, const QStringList &concerned,
             const QList<Criterion> &order, int language)
{
    const int column = languageColumn(language);
    const QString first = (upper ? ExplainAboveTable : ExplainBelowTable).text(column).arg(neighbour);
    QString second;
    if (s.level) {
        if (!s.criterion) {
            second = ExplainLevelTable.text(column);
        } else {
            const Trilingual &what = *s.criterion == Criterion::FairPlay       ? FairPlayText
                                     : *s.criterion == Criterion::WorldRanking ? WorldRankingText
                                                                              : LotsText;
            second = UndecidedText.text(column).arg(what.text(column));
        }
    } else if (const int r = s.criterion ? row(*s.criterion) : -1; r >= 0) {
        const ExplainCriterionRow &texts = ExplainCriterionTable[size_t(r)];
        const std::int32_t own = upper ? s.upper : s.lower;
        const std::int32_t other = upper ? s.lower : s.upper;
        second = (upper ? texts.ahead : texts.behind).text(column).arg(figure(*s.criterion, own), figure(*s.criterion, other));
        if (r >= 3)
            second = second.arg(joined(concerned, column));
        if (r >= 3) {
            // What came before the head-to-head in this edition's order.
            const bool overallFirst = order.contains(Criterion::GoalDifference)
                                      && order.indexOf(Criterion::GoalDifference) < order.indexOf(*s.criterion);
            second = (overallFirst ? ExplainLevelFirstTable : LevelOnPointsText).text(column) + u' ' + second;
        }
    }
    return first + u'\n' + second;
}

} // namespace

QString editionGroupHint(const EditionTournament &tournament, int group, int place, int language)
{
    const EditionTournament::Group &g = tournament.group(group);
    const ranking::GroupTable &table = g.table;
    if (g.played == 0 || place < 1 || place > table.teamCount || table.teamCount < 2)
        return {};
    const bool upper = place < table.teamCount;
    const int neighbour = upper ? place + 1 : place - 1;
    const ranking::Separation &s = table.separations[size_t(std::min(place, neighbour) - 1)];
    const editions::Edition &e = tournament.edition();
    QStringList concerned;
    for (int k = 0; k < g.teams.size(); ++k) {
        if (s.concerned & (1u << k))
            concerned << e.teams[g.teams[k]].name.in(language);
    }
    return hint(s, upper, e.teams[tournament.teamAt(group, neighbour)].name.in(language), concerned, e.tieBreaks,
                language);
}

QString editionThirdHint(const EditionTournament &tournament, int rank, int language)
{
    const ranking::ThirdsTable &thirds = tournament.thirds();
    if (rank < 1 || rank > thirds.count || thirds.count < 2)
        return {};
    const bool upper = rank < thirds.count;
    const int neighbour = upper ? rank + 1 : rank - 1;
    const ranking::Separation &s = thirds.separations[size_t(std::min(rank, neighbour) - 1)];
    const editions::Edition &e = tournament.edition();
    const int team = tournament.teamAt(thirds.rows[size_t(neighbour - 1)].group, 3);
    return hint(s, upper, e.teams[team].name.in(language), {}, e.thirds.ranking, language);
}

} // namespace pronosto::lang
