// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// The hints of the group tables' team names: what separates a team from its neighbour.
namespace pronosto::lang {

// First line: the neighbour, %1 its name. Places 1 to 3 are compared with the team below, place 4
// with the team above.
inline constexpr Trilingual ExplainAboveTable = {u"Above %1:", u"Por delante de %1:", u"Devant %1 :"};
inline constexpr Trilingual ExplainBelowTable = {u"Below %1:", u"Por detrás de %1:", u"Derrière %1 :"};

// Second line, by Criterion (model/explanation.h) except Level: the team's own figure (%1) against
// its neighbour's (%2); for the tie criteria %3 names the teams of the tie block. `ahead` is said
// of the upper team, `behind` of the lower one.
struct ExplainCriterionRow
{
    Trilingual ahead;
    Trilingual behind;
};
inline constexpr std::array<ExplainCriterionRow, 6> ExplainCriterionTable = {{
    {{u"more points: %1 against %2", u"más puntos: %1 contra %2", u"plus de points : %1 contre %2"},
     {u"fewer points: %1 against %2", u"menos puntos: %1 contra %2", u"moins de points : %1 contre %2"}},
    {{u"better goal difference: %1 against %2", u"mejor diferencia de goles: %1 contra %2",
      u"meilleure différence de buts : %1 contre %2"},
     {u"worse goal difference: %1 against %2", u"peor diferencia de goles: %1 contra %2",
      u"moins bonne différence de buts : %1 contre %2"}},
    {{u"more goals scored: %1 against %2", u"más goles a favor: %1 contra %2", u"plus de buts marqués : %1 contre %2"},
     {u"fewer goals scored: %1 against %2", u"menos goles a favor: %1 contra %2",
      u"moins de buts marqués : %1 contre %2"}},
    {{u"more points in the matches among %3: %1 against %2", u"más puntos en los partidos entre %3: %1 contra %2",
      u"plus de points dans les matches entre %3 : %1 contre %2"},
     {u"fewer points in the matches among %3: %1 against %2", u"menos puntos en los partidos entre %3: %1 contra %2",
      u"moins de points dans les matches entre %3 : %1 contre %2"}},
    {{u"better goal difference in the matches among %3: %1 against %2",
      u"mejor diferencia de goles en los partidos entre %3: %1 contra %2",
      u"meilleure différence de buts dans les matches entre %3 : %1 contre %2"},
     {u"worse goal difference in the matches among %3: %1 against %2",
      u"peor diferencia de goles en los partidos entre %3: %1 contra %2",
      u"moins bonne différence de buts dans les matches entre %3 : %1 contre %2"}},
    {{u"more goals scored in the matches among %3: %1 against %2",
      u"más goles a favor en los partidos entre %3: %1 contra %2",
      u"plus de buts marqués dans les matches entre %3 : %1 contre %2"},
     {u"fewer goals scored in the matches among %3: %1 against %2",
      u"menos goles a favor en los partidos entre %3: %1 contra %2",
      u"moins de buts marqués dans les matches entre %3 : %1 contre %2"}},
}};

// Put ahead of a tie criterion's line: the two are level on the first three criteria.
inline constexpr Trilingual ExplainLevelFirstTable = {
    u"level on points, goal difference and goals scored;",
    u"igualados en puntos, diferencia de goles y goles a favor;",
    u"à égalité de points, de différence de buts et de buts marqués ;"};

// Level on every criterion.
inline constexpr Trilingual ExplainLevelTable = {
    u"level on every criterion: they stay in the order the ranking leaves them; no lot is drawn",
    u"igualados en todos los criterios: quedan en el orden en que los deja la clasificación; no se sortea",
    u"à égalité sur tous les critères : ils restent dans l'ordre où le classement les laisse ; pas de "
    u"tirage au sort"};

// Joins the last two names of a list ("Senegal, Denmark and France").
inline constexpr Trilingual ExplainAndTable = {u" and ", u" y ", u" et "};

} // namespace pronosto::lang
