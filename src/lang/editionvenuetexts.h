// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// The texts of an edition window's printing, venue viewer and federation links. The viewer's
// title, its Close button and its arrows' names are 2002's; what differs is here.
namespace pronosto::lang {

inline constexpr Trilingual EditionPrintText = {u"&Print Report...", u"&Imprimir el informe...",
                                               u"&Imprimer le rapport..."};

// View > Stadiums: "city - stadium" items.
inline constexpr Trilingual EditionVenuesMenuText = {u"S&tadiums", u"&Estadios", u"&Stades"};
// View > Federation Web Sites: one item a team whose federation's address the edition's file gives.
inline constexpr Trilingual EditionLinksMenuText = {u"Federation &Web Sites", u"Sitios &web de las federaciones",
                                                   u"Sites &web des fédérations"};
inline constexpr Trilingual EditionNoLinksText = {u"The edition's file gives no federation's web address",
                                                 u"El archivo de la edición no da la dirección web de ninguna federación",
                                                 u"Le fichier de l'édition ne donne l'adresse web d'aucune fédération"};
// %1 the team, %2 the address as the file gives it.
inline constexpr Trilingual EditionLinkRefusedText = {
    u"The address the edition's file gives for the federation of %1 is not a web address (http or https): it is "
    u"not opened.\n\n%2",
    u"La dirección que el archivo de la edición da para la federación de %1 no es una dirección web (http o "
    u"https): no se abre.\n\n%2",
    u"L'adresse que le fichier de l'édition donne pour la fédération de %1 n'est pas une adresse web (http ou "
    u"https) : elle n'est pas ouverte.\n\n%2"};

// The venue viewer.
inline constexpr Trilingual EditionVenueCityText = {u"City:", u"Ciudad:", u"Ville :"};
inline constexpr Trilingual EditionVenueTimeZoneText = {u"Time zone:", u"Zona horaria:", u"Fuseau horaire :"};
inline constexpr Trilingual EditionVenueMatchesText = {u"Matches at this stadium:", u"Partidos en este estadio:",
                                                      u"Matchs dans ce stade :"};
inline constexpr Trilingual EditionVenueNoPictureText = {u"The program has no picture of this stadium yet.",
                                                        u"El programa aún no tiene ninguna imagen de este estadio.",
                                                        u"Le programme n'a pas encore d'image de ce stade."};
// %1 the picture's name as the edition's file gives it.
inline constexpr Trilingual EditionVenueMissingPictureText = {
    u"The edition's file names the picture \u201C%1\u201D, which the program does not have.",
    u"El archivo de la edición nombra la imagen \u00AB%1\u00BB, que el programa no tiene.",
    u"Le fichier de l'édition nomme l'image \u00AB\u00A0%1\u00A0\u00BB, que le programme n'a pas."};
// The matches' columns: number, local kick-off, round, sides, score.
inline constexpr std::array<Trilingual, 5> EditionVenueColumns = {{
    {u"No.", u"N.º", u"N°"},
    {u"Local time", u"Hora local", u"Heure locale"},
    {u"Round", u"Fase", u"Phase"},
    {u"Match", u"Partido", u"Match"},
    {u"Score", u"Resultado", u"Score"},
}};

} // namespace pronosto::lang
