// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"
#include "model/slotids.h"

#include <QString>

#include <array>
#include <functional>

// What a screen reader says for the main window's controls, and the keyboard paths to the clear
// buttons and the champion's celebration, in the three languages. "%1"... are filled in by the
// functions below.
namespace pronosto::lang {

// A group match: group letter, the two teams.
inline constexpr Trilingual GroupMatchText = {u"Group %1, %2 against %3", u"Grupo %1, %2 contra %3",
                                              u"Groupe %1, %2 contre %3"};
// A knockout match, by stage; the number of the match where the stage has several.
inline constexpr std::array<Trilingual, 5> KnockoutMatchTexts = {{
    {u"1/8 final %1", u"Octavo de final %1", u"Huitième de finale %1"},
    {u"1/4 final %1", u"Cuarto de final %1", u"Quart de finale %1"},
    {u"1/2 final %1", u"Semifinal %1", u"Demi-finale %1"},
    {u"Match for third place", u"Partido por el tercer puesto", u"Match pour la troisième place"},
    {u"Final", u"Final", u"Finale"},
}};
// A box of a match: the match, then whose goals or penalties.
inline constexpr Trilingual GoalsText = {u"%1: goals of %2", u"%1: goles de %2", u"%1 : buts de %2"};
inline constexpr Trilingual PenaltiesText = {u"%1: penalties of %2", u"%1: penaltis de %2", u"%1 : tirs au but de %2"};
// A knockout side whose team is not decided yet.
inline constexpr Trilingual UndecidedSideText = {u"a team still to be decided", u"un equipo aún por decidir",
                                                 u"une équipe encore à déterminer"};
// A figure of a group table: group letter, place, column; then the figure.
inline constexpr Trilingual StandingText = {u"Group %1, place %2, %3", u"Grupo %1, puesto %2, %3",
                                            u"Groupe %1, place %2, %3"};
inline constexpr std::array<Trilingual, 8> ColumnTexts = {{
    {u"points", u"puntos", u"points"},
    {u"played", u"jugados", u"joués"},
    {u"won", u"ganados", u"gagnés"},
    {u"tied", u"empatados", u"nuls"},
    {u"lost", u"perdidos", u"perdus"},
    {u"goals for", u"goles a favor", u"buts pour"},
    {u"goals against", u"goles en contra", u"buts contre"},
    {u"goal difference", u"diferencia de goles", u"différence de buts"},
}};
// The clear buttons ("x"), by group or stage; also the items of the Clear One Panel menu.
inline constexpr Trilingual ClearGroupText = {u"Clear group %1", u"Borrar el grupo %1", u"Effacer le groupe %1"};
inline constexpr std::array<Trilingual, 5> ClearStageTexts = {{
    {u"Clear the 1/8 finals", u"Borrar los octavos de final", u"Effacer les huitièmes de finale"},
    {u"Clear the 1/4 finals", u"Borrar los cuartos de final", u"Effacer les quarts de finale"},
    {u"Clear the 1/2 finals", u"Borrar las semifinales", u"Effacer les demi-finales"},
    {u"Clear the match for third place", u"Borrar el partido por el tercer puesto",
     u"Effacer le match pour la troisième place"},
    {u"Clear the final", u"Borrar la final", u"Effacer la finale"},
}};
// The champion's label and what it does.
inline constexpr Trilingual ChampionText = {u"Champion: %1", u"Campeón: %1", u"Champion : %1"};
inline constexpr Trilingual NoChampionText = {u"not decided yet", u"aún por decidir", u"pas encore décidé"};
inline constexpr Trilingual ChampionDescriptionText = {
    u"Click, or choose Celebrate the Champion in the View menu, to celebrate the champion",
    u"Haga clic, o elija Celebrar al campeón en el menú Ver, para celebrar al campeón",
    u"Cliquez, ou choisissez Fêter le champion dans le menu Voir, pour fêter le champion"};
// Keyboard paths: the File menu's submenu of the clear buttons, the View menu's celebration.
inline constexpr Trilingual ClearPanelMenuText = {u"Clear O&ne Panel", u"Borrar u&n panel", u"Effacer un &panneau"};
// Mnemonics kept apart from the other items of their menus.
inline constexpr Trilingual CelebrateMenuText = {u"Cele&brate the Champion", u"Cele&brar al campeón",
                                                 u"&Fêter le champion"};
// The venue viewer's arrow buttons.
inline constexpr Trilingual PreviousVenueText = {u"Previous venue", u"Estadio anterior", u"Stade précédent"};
inline constexpr Trilingual NextVenueText = {u"Next venue", u"Estadio siguiente", u"Stade suivant"};

// Object names of the keyboard paths' menu items.
inline const QString ClearPanelMenuName = QStringLiteral("ClearPanel1");
inline const QString CelebrateMenuName = QStringLiteral("Celebrate1");
QString groupClearItemName(int group);   // GroupADel1 ... GroupHDel1
QString stageClearItemName(Stage stage); // Final8Del1 ... FinalDel1

// The accessible name of a score, penalty or table box (empty for other slots), in a language
// column, with the teams as the labels show them (`textOf` gives a slot's text).
QString accessibleSlotName(SlotId id, int column, const std::function<QString(SlotId)> &textOf);
// The champion label's name, with its text (a team or the undecided placeholder).
QString accessibleChampionName(const QString &champion, int column);
QString clearGroupText(int group, int column);
QString clearStageText(Stage stage, int column);

} // namespace pronosto::lang
