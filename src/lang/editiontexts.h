// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// The texts of an edition other than 2002: its window, report, schedule and calendar. The names of
// its teams, stages and cities come from the edition's file; what the program itself says is here.
// 2002's outputs keep their own tables, texts and quirks included. Every name starts with "Edition":
// the tables of all these headers share one namespace, and two inline tables of one name would be
// one table to the linker.
namespace pronosto::lang {

inline constexpr Trilingual EditionFileMenuText = {u"&File", u"&Archivo", u"&Fichier"};
inline constexpr Trilingual EditionNewText = {u"&New...", u"&Nuevo...", u"&Nouveau..."};
inline constexpr Trilingual EditionOpenText = {u"&Open...", u"&Abrir...", u"&Ouvrir..."};
inline constexpr Trilingual EditionSaveText = {u"&Save", u"&Guardar", u"&Sauver"};
inline constexpr Trilingual EditionSaveAsText = {u"Save &As...", u"Guardar &como...", u"Sauver so&us..."};
inline constexpr Trilingual EditionCloseText = {u"&Close", u"C&errar", u"&Fermer"};
inline constexpr Trilingual EditionClearText = {u"Clear A&ll", u"&Borrar todo", u"Tout &effacer"};
inline constexpr Trilingual EditionFillInText = {u"Fill &In the Actual Results", u"&Rellenar con los resultados reales",
                                                u"&Remplir avec les résultats réels"};
inline constexpr Trilingual EditionExportText = {u"E&xport", u"E&xportar", u"E&xporter"};
inline constexpr Trilingual EditionExportCalendarText = {u"&Calendar...", u"&Calendario...", u"&Calendrier..."};
inline constexpr Trilingual EditionExportReportText = {u"&Report as Text...", u"&Informe en texto...",
                                                      u"&Rapport en texte..."};
inline constexpr Trilingual EditionExportPdfText = {u"Report as &PDF...", u"Informe en &PDF...",
                                                   u"Rapport en &PDF..."};
inline constexpr Trilingual EditionExportPictureText = {u"P&icture...", u"I&magen...", u"&Image..."};
inline constexpr Trilingual EditionReportDialogTitle = {u"Save the Report", u"Guardar el informe",
                                                       u"Sauver le rapport"};
inline constexpr Trilingual EditionReportDialogFilter = {u"Text file (*.txt)", u"Archivo de texto (*.txt)",
                                                        u"Fichier texte (*.txt)"};
inline constexpr Trilingual EditionScoreText = {u"Score A&gainst the Actual Results",
                                               u"&Puntuar con los resultados reales", u"No&ter avec les résultats réels"};
// %1 points, %2 the most the real results allow, %3 exact scores, %4 goal differences, %5 outcomes,
// %6 points for the teams reached.
inline constexpr Trilingual EditionScoreCardText = {
    u"Your prediction earns %1 points of the %2 the actual results allow so far: %3 exact scores, %4 goal "
    u"differences and %5 outcomes, and %6 points for the teams reached.",
    u"Tu pronóstico gana %1 puntos de los %2 que permiten hasta ahora los resultados reales: %3 resultados "
    u"exactos, %4 diferencias de goles y %5 ganadores acertados, y %6 puntos por los equipos clasificados.",
    u"Votre pronostic gagne %1 points sur les %2 que permettent à ce jour les résultats réels : %3 scores "
    u"exacts, %4 différences de buts et %5 issues, et %6 points pour les équipes qualifiées."};
inline constexpr Trilingual EditionViewMenuText = {u"&View", u"&Ver", u"&Affichage"};
// Clear All asks first; Undo brings the scores back.
inline constexpr Trilingual EditionClearQuestion = {u"Do you want to clear every score?",
                                                   u"¿Quieres borrar todos los resultados?",
                                                   u"Voulez-vous effacer tous les scores ?"};
inline constexpr Trilingual EditionEditMenuText = {u"&Edit", u"&Edición", u"É&dition"};
inline constexpr Trilingual EditionUndoText = {u"&Undo", u"&Deshacer", u"&Annuler"};
inline constexpr Trilingual EditionRedoText = {u"&Redo", u"&Rehacer", u"&Rétablir"};
inline constexpr Trilingual EditionLanguageMenuText = {u"&Language", u"&Idioma", u"&Langue"};

// File > New: which edition the new prediction is for.
inline constexpr Trilingual EditionNewTitle = {u"New Prediction", u"Nuevo pronóstico", u"Nouveau pronostic"};
inline constexpr Trilingual EditionNewLabel = {u"Which World Cup do you want to predict?",
                                              u"¿Qué Mundial quieres pronosticar?",
                                              u"Quelle Coupe du monde voulez-vous pronostiquer ?"};
inline constexpr Trilingual EditionNewSaveTitle = {u"Save the New Prediction As", u"Guardar el nuevo pronóstico como",
                                                  u"Sauver le nouveau pronostic sous"};
// A new file never replaces one. %1 the file.
inline constexpr Trilingual EditionNewFileExistsText = {
    u"%1 exists already. A new prediction is never written over a file: choose a new name.",
    u"%1 ya existe. Un pronóstico nuevo nunca se escribe encima de un archivo: elige un nombre nuevo.",
    u"%1 existe déjà. Un nouveau pronostic n'est jamais écrit par-dessus un fichier : choisissez un nouveau nom."};
// Closing with unsaved changes.
inline constexpr Trilingual EditionCloseQuestion = {u"Do you want to save your predictions before closing?",
                                                   u"¿Quieres guardar tus pronósticos antes de cerrar?",
                                                   u"Voulez-vous sauver vos pronostics avant de fermer ?"};
// Open, in an edition's window, of a 2002 file.
inline constexpr Trilingual EditionOpen2002Text = {
    u"%1 holds predictions for 2002, which open in the main window of Pronosto.",
    u"%1 contiene pronósticos de 2002, que se abren en la ventana principal de Pronosto.",
    u"%1 contient des pronostics de 2002, qui s'ouvrent dans la fenêtre principale de Pronosto."};

// The tooltip of a best third: %1 the match it plays.
inline constexpr Trilingual EditionThirdGoesToText = {u"Through: plays match %1", u"Clasificado: juega el partido %1",
                                              u"Qualifié : joue le match %1"};
inline constexpr Trilingual EditionThirdOutText = {u"Out", u"Eliminado", u"Éliminé"};
// A match's tooltip: %1 number, %2 kick-off in the venue's time, %3 stadium, %4 city.
inline constexpr Trilingual EditionMatchHint = {u"Match %1, %2 local time, %3, %4", u"Partido %1, %2 hora local, %3, %4",
                                        u"Match %1, %2 heure locale, %3, %4"};
// The same in the zone the user chose (or the computer's): the time is then the schedule's.
inline constexpr Trilingual EditionMatchHintInZone = {u"Match %1, %2, %3, %4", u"Partido %1, %2, %3, %4",
                                                      u"Match %1, %2, %3, %4"};

// A knockout side whose team is not settled yet is named by its rule. %1 the group's letter (a
// third: the letters of the groups it may come from, "C/E/F/H/I"), or the match's number.
inline constexpr Trilingual EditionGroupWinnerText = {u"Winner Group %1", u"Ganador Grupo %1",
                                                      u"Vainqueur Groupe %1"};
inline constexpr Trilingual EditionGroupRunnerUpText = {u"Runner-up Group %1", u"Segundo Grupo %1",
                                                        u"Deuxième Groupe %1"};
// Any lower place: %1 the place as an ordinal (EditionPlaceOrdinalTable), %2 the group or groups.
inline constexpr Trilingual EditionGroupPlaceText = {u"%1 Group %2", u"%1 Grupo %2", u"%1 Groupe %2"};
inline constexpr Trilingual EditionMatchWinnerText = {u"Winner Match %1", u"Ganador Partido %1",
                                                      u"Vainqueur Match %1"};
inline constexpr Trilingual EditionMatchLoserText = {u"Loser Match %1", u"Perdedor Partido %1",
                                                     u"Perdant Match %1"};
// Places 3 to 8 (row 0 is the third place) as EditionGroupPlaceText writes them; a group holds 8
// teams at most.
inline constexpr std::array<Trilingual, 6> EditionPlaceOrdinalTable = {{
    {u"3rd", u"3.º", u"3e"},
    {u"4th", u"4.º", u"4e"},
    {u"5th", u"5.º", u"5e"},
    {u"6th", u"6.º", u"6e"},
    {u"7th", u"7.º", u"7e"},
    {u"8th", u"8.º", u"8e"},
}};

// The eight column captions of a group table, in StandingColumn order: points, played, won, drawn,
// lost, goals for, goals against, difference. English as 2002's report has them.
inline constexpr std::array<Trilingual, 8> EditionTableCaptions = {{
    {u"Pts", u"Pts", u"Pts"},
    {u"P", u"J", u"J"},
    {u"W", u"G", u"G"},
    {u"T", u"E", u"N"},
    {u"L", u"P", u"P"},
    {u"GF", u"GF", u"BP"},
    {u"GA", u"GC", u"BC"},
    {u"Dif", u"Dif", u"Dif"},
}};

// The report's section that ranks the third-placed teams across groups, and the mark of those that
// go through, explained under the table: said with a verb, so that no agreement hangs on the team.
inline constexpr Trilingual EditionThirdsHeadingText = {u"Third-placed teams", u"Terceros de grupo",
                                                        u"Troisièmes de groupe"};
inline constexpr Trilingual EditionThirdsThroughText = {u"* goes through to the knockout stage",
                                                        u"* pasa a la fase eliminatoria",
                                                        u"* passe en phase à élimination directe"};
inline constexpr Trilingual EditionChampionText = {u"Champion", u"Campeón", u"Champion"};

} // namespace pronosto::lang
