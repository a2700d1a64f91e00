// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

// The texts of an edition window's Options dialog and Schedule window. Names start with "Edition",
// as in editiontexts.h, so that no table of another header shares one.
namespace pronosto::lang {

inline constexpr Trilingual EditionOptionsMenuText = {u"O&ptions...", u"O&pciones...", u"O&ptions..."};
inline constexpr Trilingual EditionOptionsTitle = {u"Options", u"Opciones", u"Options"};
// "&" marks the access key of the control each label names; they differ within a language, and from
// the buttons'.
inline constexpr Trilingual EditionOptionsLanguageLabel = {u"Your &Language:", u"Tu &idioma:", u"Votre &langue :"};
inline constexpr Trilingual EditionOptionsFavoriteLabel = {u"Your &Favorite Team:", u"Tu equipo &favorito:",
                                                          u"Votre é&quipe favorite :"};
inline constexpr Trilingual EditionOptionsZoneLabel = {u"Your &Time Zone:", u"Tu zona &horaria:",
                                                      u"Votre &fuseau horaire :"};
inline constexpr Trilingual EditionOptionsSearchLabel = {u"&Search:", u"&Buscar:", u"&Rechercher :"};
inline constexpr Trilingual EditionOptionsSearchHint = {u"A city, a country, a region or an offset (UTC+2)",
                                                       u"Una ciudad, un país, una región o un desfase (UTC+2)",
                                                       u"Une ville, un pays, une région ou un décalage (UTC+2)"};
inline constexpr Trilingual EditionOptionsOkText = {u"&OK", u"&Aceptar", u"&OK"};
inline constexpr Trilingual EditionOptionsCancelText = {u"&Cancel", u"&Cancelar", u"&Annuler"};
inline constexpr Trilingual EditionOptionsNoZoneText = {u"Please choose a time zone.",
                                                       u"Elige una zona horaria, por favor.",
                                                       u"Veuillez choisir un fuseau horaire."};
// The first two entries of the time-zone list; %1 the system's zone as the list shows zones.
inline constexpr Trilingual EditionZoneSystemText = {u"This computer's time zone: %1",
                                                    u"La zona horaria de este ordenador: %1",
                                                    u"Le fuseau horaire de cet ordinateur : %1"};
inline constexpr Trilingual EditionZoneVenueText = {u"Each venue's local time", u"La hora local de cada sede",
                                                   u"L'heure locale de chaque stade"};

// The schedule window, from the View menu.
inline constexpr Trilingual EditionScheduleMenuText = {u"&Game Schedule", u"Calendario de &partidos",
                                                      u"&Calendrier des matchs"};
inline constexpr Trilingual EditionScheduleTitle = {u"Game Schedule", u"Calendario de partidos",
                                                   u"Calendrier des matchs"};
// Above the list: where its times are. %1 a zone as the options list shows it.
inline constexpr Trilingual EditionScheduleZoneText = {u"Kick-off times in your time zone: %1.",
                                                      u"Horas de inicio en tu zona horaria: %1.",
                                                      u"Heures de coup d'envoi dans votre fuseau horaire : %1."};
inline constexpr Trilingual EditionScheduleVenueText = {u"Kick-off times at each venue's local time.",
                                                       u"Horas de inicio en la hora local de cada sede.",
                                                       u"Heures de coup d'envoi à l'heure locale de chaque stade."};
inline constexpr Trilingual EditionScheduleCloseText = {u"&Close", u"&Cerrar", u"&Fermer"};

} // namespace pronosto::lang
