// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/slotids.h"

#include <QString>
#include <QStringView>

#include <array>

// Every text the program shows in English, Spanish or French. One table per concept, one row per
// entry, the three languages side by side. The texts of the applied language are copied into
// LanguageTexts (lang/translator.h) by Translator::ApplyLanguage.
namespace pronosto::lang {

// Values of Preferences::Language. Any other value shows English.
inline constexpr int English = 0;
inline constexpr int Spanish = 1;
inline constexpr int French = 2;
inline constexpr int LanguageCount = 3;

// The column of a Preferences::Language value: 1 and 2 pick Spanish and French, anything else English.
constexpr int languageColumn(int language)
{
    return (language == Spanish || language == French) ? language : English;
}

// One text in the three languages.
struct Trilingual
{
    QStringView en;
    QStringView es;
    QStringView fr;

    constexpr QStringView in(int column) const { return column == Spanish ? es : column == French ? fr : en; }
    QString text(int column) const { return in(column).toString(); }
};

// The caption of a control or menu item by its object name, in the three languages.
struct CaptionRow
{
    QStringView objectName;
    Trilingual caption;
};

// MessageTexts 1..44; the table's row n-1 is message n. "&" marks an access key; message 1 (the
// exit question) separates its lines by a single CR, an empty line being two CRs in a row.
inline constexpr int MessageCount = 44;
inline constexpr std::array<Trilingual, MessageCount> MessageTable = {{
    /*  1 */ {u"Do you want to save the data before exiting?\r"
             u"\r"
             u"* If you answer 'Yes' all the data will be saved.\r"
             u"* If you answer 'No' all changes made since you last clicked \r"
             u"  on 'Save' will be lost.\r"
             u"* If you answer 'Cancel' you will be returned to the application.",
             u"¿Quieres guardar los datos antes de salir?\r"
             u"\r"
             u"* Si contestas 'Sí' todos los datos serán grabados.\r"
             u"* Si contestas 'No' todos los cambios hechos desde que \r"
             u"  pulsó 'Guardar' por última vez se perderán.\r"
             u"* Si contestas 'Cancelar' volverá a la aplicación.",
             u"Voulez-vous sauvegarder les données avant de quitter?\r"
             u"\r"
             u"* Si vous répondez 'Oui' toutes les données seront sauvegardées.\r"
             u"* Si vous répondez 'Non' toutes les modifications effectuées depuis \r"
             u"  la dernière sauvegarde seront perdues.\r"
             u"* Si vous cliquez sur 'Annuler' vous retournerez à l'application"},
    /*  2 */ {u"Are you sure you want to clear all the scores?", u"¿Está seguro de que quieres borrar todos los resultados?", u"Etes vous sûr de vouloir effacer tous les resultats?"},
    /*  3 */ {u"Please select a default Language first", u"Por favor seleccione un idioma", u"SVP, sélectionnez votre Langue"},
    /*  4 */ {u"Please select a default Time Zone first", u"Por favor seleccione una zona horaria", u"SVP, sélectionnez votre fuseau horaire"},
    /*  5 */ {u"&File", u"&Archivo", u"&Fichier"},
    /*  6 */ {u"&Clear All", u"&Borrar", u"&Effacer"},
    /*  7 */ {u"&Save", u"&Guardar", u"&Sauver"},
    /*  8 */ {u"&Print Report", u"&Imprimir Informe", u"&Imprimer Rapport"},
    /*  9 */ {u"&Exit", u"&Salir", u"&Quitter"},
    /* 10 */ {u"O&ptions", u"O&pciones", u"O&ptions"},
    // French About takes the A: its p is Options' ("O&ptions") on the same menu bar.
    /* 11 */ {u"&About", u"Acerca &de", u"&A propos"},
    /* 12 */ {u"&View", u"&Ver", u"&Voir"},
    /* 13 */ {u"&Game Schedule", u"Calendario de &Partidos", u"&Calendrier des Matches"},
    /* 14 */ {u"S&tadiums", u"&Estadios", u"&Stades"},
    /* 15 */ {u"&Internet Links", u"E&nlaces Internet", u"&Links Internet"},
    /* 16 */ {u"F&IFA Official Site", u"Sitio Offcial de la &FIFA", u"Site Officiel de la &FIFA"},
    /* 17 */ {u"2002 FIFA &World Cup Korea/Japan", u"Copa &Mundial FIFA 2002 Corea/Japón", u"Coupe du &Monde FIFA 2002 Corée/Japon"},
    /* 18 */ {u"Official Footba&ll Federations Sites", u"Sitios Officiales de Federaciones &Nationales", u"Sites Officiels de &Federations Nationales"},
    /* 19 */ {u"Offi&cial Site", u"Sitio &Official", u"&Site Officiel"},
    /* 20 */ {u"Re&gulations", u"&Reglamento", u"&Règlement"},
    /* 21 */ {u"&Korea Organizing Committee", u"Comité Organizador &Coreano", u"Comité d'Organisation &Coréen"},
    /* 22 */ {u"&Japan Organizing Committee", u"Comité Organizador &Japónes", u"Comité d'Organisation &Japonais"},
    /* 23 */ {u"&Exit", u"&Salir", u"&Quitter"},
    /* 24 */ {u"&Clear All", u"&Borrar", u"&Effacer"},
    /* 25 */ {u"Clear scores", u"Borrar resultados", u"Effacer les resultats"},
    /* 26 */ {u"Clear all scores", u"Borrar todos los resultados", u"Effacer tous les resultats"},
    /* 27 */ {u"Options", u"Optiones", u"Options"},
    /* 28 */ {u"Options", u"Optiones", u"Options"},
    /* 29 */ {u"Your Language:", u"Su idioma:", u"Votre Langue:"},
    /* 30 */ {u"Your Favorite Team:", u"Su equipo favorito:", u"Votre Equipe Favorite:"},
    /* 31 */ {u"Your Time Zone:", u"Su zona horaria:", u"Votre fuseau horaire:"},
    /* 32 */ {u"&OK", u"&OK", u"&OK"},
    /* 33 */ {u"&Cancel", u"&Cancelar", u"&Annuler"},
    /* 34 */ {u"About Pronosto...", u"Acerca Pronosto...", u"Sur Pronosto..."},
    /* 35 */ {u"For questions or comments, email me at:", u"Para preguntas o comentarios, envíeme un email en:", u"Pour questions ou commentaires, envoyez un email à:"},
    /* 36 */ {u"Thanks to all who helped in testing this program!", u"Gracias a todos que ayudaron en la prueba de este programa!", u"Merci à tous ceux qui ont aidé à tester ce programme!"},
    /* 37 */ {u"CONGRATULATIONS", u"ENHORABUENA", u"FÉLICITATIONS"},
    /* 38 */ {u"Game Schedule", u"Calendario de Partidos", u"Calendrier des Matches"},
    /* 39 */ {u"&Close", u"&Cerrar", u"&Fermer"},
    /* 40 */ {u"City Web Site", u"Pagina Web de la Ciudad", u"Site Web de la Ville"},
    /* 41 */ {u"Stadium Web Site", u"Pagina Web del Estadio", u"Site Web du Stade"},
    /* 42 */ {u"Capacity", u"Capacidad", u"Capacité"},
    /* 43 */ {u"&Close", u"&Cerrar", u"&Fermer"},
    /* 44 */ {u"Stadiums", u"Estadios", u"Stades"},
}};

// Messages by use, for readers that would rather not count.
namespace msg {
inline constexpr int ExitQuestion = 1;
inline constexpr int ClearAllQuestion = 2;
inline constexpr int NoLanguage = 3;
inline constexpr int NoTimeZone = 4;
inline constexpr int ClearHint = 25;
inline constexpr int ClearAllHint = 26;
inline constexpr int OptionsTitle = 27;
inline constexpr int OptionsPanel = 28;
inline constexpr int OptionsLanguage = 29;
inline constexpr int OptionsFavorite = 30;
inline constexpr int OptionsTimeZone = 31;
inline constexpr int OptionsOK = 32;
inline constexpr int OptionsCancel = 33;
inline constexpr int AboutTitle = 34;
inline constexpr int AboutQuestions = 35;
inline constexpr int AboutThanks = 36;
inline constexpr int Congratulations = 37;
inline constexpr int ScheduleTitle = 38;
inline constexpr int ScheduleClose = 39;
inline constexpr int VenueCitySite = 40;
inline constexpr int VenueStadiumSite = 41;
inline constexpr int VenueCapacity = 42;
inline constexpr int VenueClose = 43;
inline constexpr int VenueTitle = 44;
} // namespace msg

// Put ahead of the titles of the secondary windows and of the main window.
inline constexpr Trilingual TitlePrefixTable = {u"Pronosto - ", u"Pronosto - ", u"Pronosto - "};

// Put ahead of a group letter; each ends in a blank.
inline constexpr Trilingual GroupWordTable = {u"Group ", u"Grupo ", u"Groupe "};

// HeadingTexts: the eight column captions of a group table, in StandingColumn order, then the
// three stage words.
enum class Heading : int { Points = 0, Played, Won, Tied, Lost, GoalsFor, GoalsAgainst, Difference,
                           FinalWord, ThirdPlace, ChampionWord };
inline constexpr int HeadingCount = 11;
inline constexpr std::array<Trilingual, HeadingCount> HeadingTable = {{
    {u"Pts", u"Pts", u"Pts"}, // points
    {u"P", u"J", u"J"}, // played
    {u"W", u"G", u"G"}, // won
    {u"T", u"E", u"N"}, // tied
    {u"L", u"P", u"P"}, // lost
    {u"GF", u"GP", u"BP"}, // goals for
    {u"GA", u"GC", u"BC"}, // goals against
    {u"Dif", u"Avr", u"Dif"}, // difference
    {u"Final", u"Final", u"Finale"}, // final
    {u"3rd Place", u"Tercer", u"3ème Place"}, // third place
    {u"Champion", u"Campeon", u"Champion"}, // champion
}};

// HostCountryNames: row 0 is index 1 (Korea), row 1 index 2 (Japan).
inline constexpr int HostCountryCount = 2;
inline constexpr std::array<Trilingual, HostCountryCount> HostCountryTable = {{
    {u"South Korea", u"Corea", u"Corée du Sud"},
    {u"Japan", u"Japón", u"Japon"},
}};

// VenueCityNames 1..20 (row n-1 is venue n): the city, a blank and the host country in parentheses,
// with the venue menu item that shows the city part.
struct VenueCityRow
{
    Trilingual name;
    QStringView menuItem;
};
inline constexpr int VenueCount = 20;
inline constexpr std::array<VenueCityRow, VenueCount> VenueCityTable = {{
    {{u"Seoul (South Korea)", u"Seúl (Corea)", u"Séoul (Corée du Sud)"}, u"Seoul1"},
    {{u"Ulsan (South Korea)", u"Ulsan (Corea)", u"Ulsan (Corée du Sud)"}, u"Ulsan1"},
    {{u"Daegu (South Korea)", u"Taegu (Corea)", u"Daegu (Corée du Sud)"}, u"Daegu1"},
    {{u"Busan (South Korea)", u"Pusan (Corea)", u"Busan (Corée du Sud)"}, u"Busan1"},
    {{u"Incheon (South Korea)", u"Inchon (Corea)", u"Incheon (Corée du Sud)"}, u"Incheon1"},
    {{u"Suwon (South Korea)", u"Suwon (Corea)", u"Suwon (Corée du Sud)"}, u"Suwon1"},
    {{u"Gwangju (South Korea)", u"Kwangju (Corea)", u"Gwangju (Corée du Sud)"}, u"Gwangju1"},
    {{u"Jeonju (South Korea)", u"Chonju (Corea)", u"Jeonju (Corée du Sud)"}, u"Jeonju1"},
    {{u"Seogwipo (South Korea)", u"Sogwipo (Corea)", u"Seogwipo (Corée du Sud)"}, u"Seogwipo1"},
    {{u"Daejeon (South Korea)", u"Taejon (Corea)", u"Daejeon (Corée du Sud)"}, u"Daejeon1"},
    {{u"Niigata (Japan)", u"Niigata (Japón)", u"Niigata (Japon)"}, u"Niigata1"},
    {{u"Ibaraki (Japan)", u"Ibaraki (Japón)", u"Ibaraki (Japon)"}, u"Ibaraki1"},
    {{u"Sapporo (Japan)", u"Sapporo (Japón)", u"Sapporo (Japon)"}, u"Sapporo1"},
    {{u"Saitama (Japan)", u"Saitama (Japón)", u"Saitama (Japon)"}, u"Saitama1"},
    {{u"Yokohama (Japan)", u"Yokohama (Japón)", u"Yokohama (Japon)"}, u"Yokohama1"},
    {{u"Shizuoka (Japan)", u"Shizuoka (Japón)", u"Shizuoka (Japon)"}, u"Shizuoka1"},
    {{u"Kobe (Japan)", u"Kobe (Japón)", u"Kobé (Japon)"}, u"Kobe1"},
    {{u"Miyagi (Japan)", u"Miyagi (Japón)", u"Miyagi (Japon)"}, u"Miyagi1"},
    {{u"Osaka (Japan)", u"Osaka (Japón)", u"Osaka (Japon)"}, u"Osaka1"},
    {{u"Oita (Japan)", u"Oita (Japón)", u"Oita (Japon)"}, u"Oita1"},
}};

// TeamNames 1..32 by team index (row n-1 is team n).
inline constexpr std::array<Trilingual, TeamCount> TeamNameTable = {{
    /*  1 */ {u"Argentina", u"Argentina", u"Argentine"},
    /*  2 */ {u"Belgium", u"Bélgica", u"Belgique"},
    /*  3 */ {u"Brazil", u"Brasil", u"Brésil"},
    /*  4 */ {u"Cameroon", u"Camerún", u"Cameroun"},
    /*  5 */ {u"China", u"China", u"Chine"},
    /*  6 */ {u"Costa Rica", u"Costa Rica", u"Costa Rica"},
    /*  7 */ {u"Croatia", u"Croacia", u"Croatie"},
    /*  8 */ {u"Denmark", u"Dinamarca", u"Danemark"},
    /*  9 */ {u"Ecuador", u"Ecuador", u"Équateur"},
    /* 10 */ {u"England", u"Inglaterra", u"Angleterre"},
    /* 11 */ {u"France", u"Francia", u"France"},
    /* 12 */ {u"Germany", u"Alemania", u"Allemagne"},
    /* 13 */ {u"Ireland", u"Irlanda", u"Eire"},
    /* 14 */ {u"Italy", u"Italia", u"Italie"},
    /* 15 */ {u"Japan", u"Japón", u"Japon"},
    /* 16 */ {u"Mexico", u"México", u"Mexique"},
    /* 17 */ {u"Nigeria", u"Nigeria", u"Nigeria"},
    /* 18 */ {u"Paraguay", u"Paraguay", u"Paraguay"},
    /* 19 */ {u"Poland", u"Polonia", u"Pologne"},
    /* 20 */ {u"Portugal", u"Portugal", u"Portugal"},
    /* 21 */ {u"Russia", u"Rusia", u"Russie"},
    /* 22 */ {u"Saudi Arabia", u"Arabia Saudí", u"Arabie Saoudite"},
    /* 23 */ {u"Senegal", u"Senegal", u"Sénégal"},
    /* 24 */ {u"Slovenia", u"Eslovenia", u"Slovénie"},
    /* 25 */ {u"South Africa", u"Sudáfrica", u"Afrique du Sud"},
    /* 26 */ {u"South Korea", u"Corea", u"Corée du Sud"},
    /* 27 */ {u"Spain", u"España", u"Espagne"},
    /* 28 */ {u"Sweden", u"Suecia", u"Suède"},
    /* 29 */ {u"Tunisia", u"Túnez", u"Tunisie"},
    /* 30 */ {u"Turkey", u"Turquía", u"Turquie"},
    /* 31 */ {u"Uruguay", u"Uruguay", u"Uruguay"},
    /* 32 */ {u"USA", u"EEUU", u"États-Unis"},
}};

// How French speaks of each team, by team index (row n-1 is team n): the article its name takes
// ("le Danemark", "la France", "les États-Unis"), and with it the agreement of what is said of it.
enum class FrenchGender : char { Masculine, Feminine, Plural };
inline constexpr std::array<FrenchGender, TeamCount> FrenchTeamGenderTable = {{
    FrenchGender::Feminine,  /*  1 Argentine */
    FrenchGender::Feminine,  /*  2 Belgique */
    FrenchGender::Masculine, /*  3 Brésil */
    FrenchGender::Masculine, /*  4 Cameroun */
    FrenchGender::Feminine,  /*  5 Chine */
    FrenchGender::Masculine, /*  6 Costa Rica */
    FrenchGender::Feminine,  /*  7 Croatie */
    FrenchGender::Masculine, /*  8 Danemark */
    FrenchGender::Masculine, /*  9 Équateur */
    FrenchGender::Feminine,  /* 10 Angleterre */
    FrenchGender::Feminine,  /* 11 France */
    FrenchGender::Feminine,  /* 12 Allemagne */
    FrenchGender::Feminine,  /* 13 Eire */
    FrenchGender::Feminine,  /* 14 Italie */
    FrenchGender::Masculine, /* 15 Japon */
    FrenchGender::Masculine, /* 16 Mexique */
    FrenchGender::Masculine, /* 17 Nigeria */
    FrenchGender::Masculine, /* 18 Paraguay */
    FrenchGender::Feminine,  /* 19 Pologne */
    FrenchGender::Masculine, /* 20 Portugal */
    FrenchGender::Feminine,  /* 21 Russie */
    FrenchGender::Feminine,  /* 22 Arabie Saoudite */
    FrenchGender::Masculine, /* 23 Sénégal */
    FrenchGender::Feminine,  /* 24 Slovénie */
    FrenchGender::Feminine,  /* 25 Afrique du Sud */
    FrenchGender::Feminine,  /* 26 Corée du Sud */
    FrenchGender::Feminine,  /* 27 Espagne */
    FrenchGender::Feminine,  /* 28 Suède */
    FrenchGender::Feminine,  /* 29 Tunisie */
    FrenchGender::Feminine,  /* 30 Turquie */
    FrenchGender::Masculine, /* 31 Uruguay */
    FrenchGender::Plural,    /* 32 États-Unis */
}};

// A penalty shoot-out after a score, in the comparison's hints ("1-1 pen. 3-2") and the calendar's
// descriptions ("1 - 1 (pen. 3-2)"). The printed report keeps its own "pen.(3-2)" in every language.
inline constexpr Trilingual PenaltiesAbbreviationTable = {u"pen.", u"pen.", u"t.a.b."};

// The entry "no favourite team" of the preferences dialog's favourite list.
inline constexpr Trilingual NoFavoriteTable = {u"none", u"ninguno", u"aucune"};

// The preferences dialog's language list; never translated.
inline constexpr std::array<QStringView, LanguageCount> LanguageListTexts = {u"English", u"Español", u"Français"};

} // namespace pronosto::lang
