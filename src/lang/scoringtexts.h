// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// The texts of the actual results and of scoring predictions: menu items, the comparison's status
// line and hints, the scoring dialog and the pool's window.
namespace pronosto::lang {

// Menu items captioned by ApplyLanguage with the others ("&" marks the access key).
inline constexpr std::array<CaptionRow, 4> ScoringCaptionTable = {{
    {u"FillInActual1", {u"Fill &In the Actual Results", u"&Rellenar con los resultados reales",
                        u"&Remplir avec les résultats réels"}},
    {u"ScorePredictions1", {u"Score Pre&dictions...", u"P&untuar pronósticos...", u"&Noter des pronostics..."}},
    {u"CompareActual1", {u"&Compare with the Actual Results", u"&Comparar con los resultados reales",
                         u"C&omparer avec les résultats réels"}},
    {u"Scoring1", {u"Sc&oring...", u"P&untuación...", u"&Barème..."}},
}};

// The question before the actual results replace scores already entered.
inline constexpr Trilingual FillInQuestionTable = {
    u"Some boxes hold scores already. Replace every score with the actual results?",
    u"Algunas casillas ya tienen resultados. ¿Reemplazar todos los resultados por los resultados reales?",
    u"Certaines cases contiennent déjà des résultats. Remplacer tous les résultats par les résultats réels ?"};

// The status line of the comparison: points, maximum, exact scores, goal differences, outcomes,
// points for teams reached. Each count follows its label, so no word has to agree with a number.
inline constexpr Trilingual CompareStatusTable = {
    u"Points: %1 of %2 (exact %3, goal difference %4, outcome %5, teams reached %6)",
    u"Puntos: %1 de %2 (exactos %3, diferencia de goles %4, desenlace %5, equipos clasificados %6)",
    u"Points : %1 sur %2 (exacts %3, différence de buts %4, issue %5, équipes qualifiées %6)"};

// A match's hint line in the comparison: the actual score (%1), the points (%2 and the word %3)
// and why (%4).
inline constexpr Trilingual CompareHintTable = {u"Actual result %1: %2 %3 (%4)", u"Resultado real %1: %2 %3 (%4)",
                                                u"Résultat réel %1 : %2 %3 (%4)"};
// The word after a number of points: singular, plural. French says "0 point".
inline constexpr Trilingual PointSingularTable = {u"point", u"punto", u"point"};
inline constexpr Trilingual PointPluralTable = {u"points", u"puntos", u"points"};

// Why a match earns its points, by scoring::Grade from OtherTeams on.
inline constexpr std::array<Trilingual, 5> CompareGradeTable = {{
    {u"other teams than in the actual match", u"otros equipos que en el partido real",
     u"d'autres équipes que dans le match réel"},
    {u"another outcome", u"otro desenlace", u"autre issue"},
    {u"same outcome", u"mismo desenlace", u"même issue"},
    {u"same goal difference", u"misma diferencia de goles", u"même différence de buts"},
    {u"exact score", u"resultado exacto", u"score exact"},
}};

// The scoring dialog: title (after TitlePrefix), the two groups and a label per key in the order
// of ScoringKeys, the maximum, the defaults button.
inline constexpr Trilingual ScoringTitleTable = {u"Scoring", u"Puntuación", u"Barème"};
inline constexpr Trilingual ScoringPerMatchTable = {u"Per match", u"Por partido", u"Par match"};
inline constexpr Trilingual ScoringPerTeamTable = {u"Per team reached", u"Por equipo clasificado",
                                                   u"Par équipe qualifiée"};
inline constexpr std::array<Trilingual, 8> ScoringKeyLabelTable = {{
    {u"&Exact score:", u"Resultado &exacto:", u"Score &exact :"},
    {u"Same &goal difference:", u"Misma &diferencia de goles:", u"Même &différence de buts :"},
    {u"Same &outcome:", u"Mismo de&senlace:", u"Même &issue :"},
    {u"Each team in the &1/8 finals:", u"Cada equipo en &1/8 de final:", u"Chaque équipe en &1/8 de finale :"},
    {u"Each team in the 1/&4 finals:", u"Cada equipo en 1/&4 de final:", u"Chaque équipe en 1/&4 de finale :"},
    {u"Each team in the 1/&2 finals:", u"Cada equipo en 1/&2 de final:", u"Chaque équipe en 1/&2 de finale :"},
    {u"Each team in the &final:", u"Cada equipo en la &final:", u"Chaque équipe en &finale :"},
    {u"The &champion:", u"El &campeón:", u"Le &champion :"},
}};
inline constexpr Trilingual ScoringMaximumTable = {u"Most points possible: %1", u"Máximo de puntos posible: %1",
                                                   u"Maximum de points possible : %1"};
inline constexpr Trilingual ScoringDefaultsTable = {u"&Defaults", u"&Valores iniciales", u"&Par défaut"};

// The pool's window and its file dialogs.
inline constexpr Trilingual PoolTitleTable = {u"Score Predictions", u"Puntuar pronósticos", u"Noter des pronostics"};
inline constexpr Trilingual PoolChooseTable = {u"Choose the prediction files", u"Elija los archivos de pronósticos",
                                               u"Choisissez les fichiers de pronostics"};
inline constexpr Trilingual PoolFilesFilterTable = {u"Results files (*.ini)", u"Archivos de resultados (*.ini)",
                                                    u"Fichiers de résultats (*.ini)"};
inline constexpr Trilingual PoolCsvFilterTable = {u"CSV file (*.csv)", u"Archivo CSV (*.csv)", u"Fichier CSV (*.csv)"};
inline constexpr Trilingual PoolCsvNameTable = {u"Pronosto Pool.csv", u"Pronosto Quiniela.csv", u"Pronosto Concours.csv"};
// Columns: rank, name, points, exact, goal difference, outcome, teams reached.
inline constexpr std::array<Trilingual, 7> PoolColumnTable = {{
    {u"Rank", u"Puesto", u"Rang"},
    {u"Name", u"Nombre", u"Nom"},
    {u"Points", u"Puntos", u"Points"},
    {u"Exact", u"Exactos", u"Exacts"},
    {u"Goal difference", u"Diferencia de goles", u"Différence de buts"},
    {u"Outcome", u"Desenlace", u"Issue"},
    {u"Teams reached", u"Equipos clasificados", u"Équipes qualifiées"},
}};
inline constexpr Trilingual PoolExportTable = {u"&Export CSV...", u"&Exportar CSV...", u"&Exporter en CSV..."};
// A file left out of the pool, %1 its path.
inline constexpr Trilingual PoolMissingTable = {u"Left out, no such file: %1", u"Omitido, no existe: %1",
                                                u"Écarté, fichier absent : %1"};
inline constexpr Trilingual PoolFirstRunTable = {u"Left out, no saved results: %1",
                                                 u"Omitido, sin resultados guardados: %1",
                                                 u"Écarté, aucun résultat enregistré : %1"};
// Empty, or with none of a results file's sections: no edition's predictions, 2002's neither.
inline constexpr Trilingual PoolNoPredictionsTable = {
    u"Left out, no predictions (empty, or none of the sections of a results file): %1",
    u"Omitido, sin pronósticos (vacío, o sin ninguna sección de un archivo de resultados): %1",
    u"Écarté, aucun pronostic (vide, ou sans aucune section d'un fichier de résultats) : %1"};
inline constexpr Trilingual PoolTooLargeTable = {u"Left out, larger than 16 MiB, not a results file: %1",
                                                 u"Omitido, mayor de 16 MiB, no es un archivo de resultados: %1",
                                                 u"Écarté, plus de 16 Mio, pas un fichier de résultats : %1"};
inline constexpr Trilingual PoolOtherEditionTable = {
    u"Left out, predictions for another edition of the World Cup: %1",
    u"Omitido, pronósticos de otra edición del Mundial: %1",
    u"Écarté, pronostics d'une autre édition de la Coupe du monde : %1"};
inline constexpr Trilingual PoolEmptyTable = {u"None of the files holds saved results.",
                                              u"Ninguno de los archivos tiene resultados guardados.",
                                              u"Aucun des fichiers ne contient de résultats enregistrés."};

} // namespace pronosto::lang
