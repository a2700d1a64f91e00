// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

// What an edition's window says when it compares a prediction with the real results, edits the
// scoring scheme and scores a pool. The texts the 2002 window says too come from scoringtexts.h;
// these are the edition's own. Every name starts with "Edition" (see editiontexts.h).
namespace pronosto::lang {

// File > Score Predictions: 2002's item, its access key free of File > New in French.
inline constexpr Trilingual EditionScorePredictionsText = {u"Score Pre&dictions...", u"P&untuar pronósticos...",
                                                           u"Noter &des pronostics..."};

// A match's hint in the comparison where the real results do not hold it yet.
inline constexpr Trilingual EditionCompareNotPlayedText = {u"No actual result yet: not compared",
                                                           u"Aún sin resultado real: no se compara",
                                                           u"Pas encore de résultat réel : non comparé"};

// The scoring dialog: a stage's row is its name (the edition's) and this; %1 the name.
inline constexpr Trilingual EditionScoringStageLabel = {u"%1:", u"%1:", u"%1 :"};
// The most points, where the real results do not hold every match yet: %1 the points, %2 the
// matches with a real result, %3 all the matches.
inline constexpr Trilingual EditionScoringMaximumSoFar = {
    u"Most points possible so far: %1 (%2 of %3 matches played)",
    u"Máximo de puntos posible hasta ahora: %1 (%2 de %3 partidos jugados)",
    u"Maximum de points possible à ce jour : %1 (%2 matches joués sur %3)"};

// A file left out of an edition's pool: %1 its path, %2 the edition it holds, %3 the pool's.
inline constexpr Trilingual EditionPoolOtherEditionText = {
    u"Left out, predictions for the %2 World Cup, not for %3: %1",
    u"Omitido, pronósticos del Mundial %2, no del %3: %1",
    u"Écarté, pronostics de la Coupe du monde %2, pas de celle de %3 : %1"};
// One that is no results file at all (unreadable, or naming no edition): %1 its path.
inline constexpr Trilingual EditionPoolUnreadableText = {u"Left out, not a results file: %1",
                                                         u"Omitido, no es un archivo de resultados: %1",
                                                         u"Écarté, pas un fichier de résultats : %1"};

} // namespace pronosto::lang
