// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

#include <array>

// Texts of working with several results files and of the exports: the File menu's new items,
// the questions and messages of opening a file, and the file dialogs' titles and filters.
namespace pronosto::lang {

// Menu items and submenus added to the File menu ("&" marks the access key). ApplyLanguage sets
// them with the other captions.
inline constexpr std::array<CaptionRow, 6> FileMenuCaptions = {{
    {u"OpenFile1", {u"&Open...", u"&Abrir...", u"&Ouvrir..."}},
    {u"SaveAs1", {u"Save &As...", u"Guardar &como...", u"Sauver so&us..."}},
    {u"Export1", {u"E&xport", u"E&xportar", u"E&xporter"}},
    {u"ExportCalendar1", {u"&Calendar...", u"&Calendario...", u"&Calendrier..."}},
    {u"ExportPdf1", {u"Report as &PDF...", u"Informe en &PDF...", u"Rapport en &PDF..."}},
    {u"ExportPicture1", {u"P&icture...", u"&Imagen...", u"&Image..."}},
}};

// Asked before another file replaces unsaved results: Yes saves first, No goes on without saving,
// Cancel keeps everything as it is.
inline constexpr Trilingual OpenSaveQuestion = {
    u"Do you want to save the data before opening another file?",
    u"¿Quieres guardar los datos antes de abrir otro archivo?",
    u"Voulez-vous sauvegarder les données avant d'ouvrir un autre fichier?"};

// Why a file cannot be opened; %1 is the file's full path. Nothing changes in any case.
inline constexpr Trilingual OpenMissingText = {
    u"The file %1 does not exist.",
    u"El archivo %1 no existe.",
    u"Le fichier %1 n'existe pas."};
inline constexpr Trilingual OpenUnreadableText = {
    u"The file %1 cannot be read.",
    u"No se puede leer el archivo %1.",
    u"Impossible de lire le fichier %1."};
inline constexpr Trilingual OpenNoResultsText = {
    u"The file %1 holds no saved results: it has never been saved by Pronosto.",
    u"El archivo %1 no contiene resultados guardados: Pronosto nunca lo ha guardado.",
    u"Le fichier %1 ne contient aucun résultat sauvegardé: Pronosto ne l'a jamais sauvegardé."};

// An export aimed at the results file itself is refused; %1 is its full path. Nothing is written.
inline constexpr Trilingual ExportOverResultsText = {
    u"%1 is your results file: the export would replace it, so nothing was written. Choose another file.",
    u"%1 es tu archivo de resultados: la exportación lo reemplazaría, así que no se ha escrito nada. Elige otro "
    u"archivo.",
    u"%1 est votre fichier de résultats: l'exportation le remplacerait, donc rien n'a été écrit. Choisissez un "
    u"autre fichier."};

// The window writes its outputs into regular files only: a pipe or a device would hold the window
// until something reads it. %1 is the full path. Nothing is written.
inline constexpr Trilingual OutputSpecialFileText = {
    u"%1 is not a regular file (it is a pipe, a device or the like), so nothing was written. Choose a file.",
    u"%1 no es un archivo normal (es una tubería, un dispositivo o algo parecido), así que no se ha escrito "
    u"nada. Elige un archivo.",
    u"%1 n'est pas un fichier ordinaire (c'est un tube, un périphérique ou autre), donc rien n'a été écrit. "
    u"Choisissez un fichier."};

// The file dialogs: title and the filter of the kind of file each one asks for.
struct FileDialogTexts
{
    Trilingual title;
    Trilingual filter; // "Description (*.ext)"
};
inline constexpr FileDialogTexts OpenResultsDialog = {
    {u"Open", u"Abrir", u"Ouvrir"},
    {u"Pronosto results (*.ini)", u"Resultados de Pronosto (*.ini)", u"Résultats Pronosto (*.ini)"}};
inline constexpr FileDialogTexts SaveResultsDialog = {
    {u"Save As", u"Guardar como", u"Sauver sous"},
    {u"Pronosto results (*.ini)", u"Resultados de Pronosto (*.ini)", u"Résultats Pronosto (*.ini)"}};
inline constexpr FileDialogTexts CalendarDialog = {
    {u"Export Calendar", u"Exportar calendario", u"Exporter le calendrier"},
    {u"iCalendar file (*.ics)", u"Archivo iCalendar (*.ics)", u"Fichier iCalendar (*.ics)"}};
inline constexpr FileDialogTexts PdfDialog = {
    {u"Export Report as PDF", u"Exportar informe en PDF", u"Exporter le rapport en PDF"},
    {u"PDF document (*.pdf)", u"Documento PDF (*.pdf)", u"Document PDF (*.pdf)"}};
inline constexpr FileDialogTexts PictureDialog = {
    {u"Export Picture", u"Exportar imagen", u"Exporter l'image"},
    {u"PNG picture (*.png)", u"Imagen PNG (*.png)", u"Image PNG (*.png)"}};

// Default file names of the exports.
inline constexpr Trilingual CalendarFileName = {u"Pronosto Calendar.ics", u"Pronosto Calendario.ics",
                                                u"Pronosto Calendrier.ics"};
inline constexpr Trilingual PdfFileName = {u"Pronosto Report.pdf", u"Pronosto Informe.pdf",
                                           u"Pronosto Rapport.pdf"};
inline constexpr Trilingual PictureFileName = {u"Pronosto.png", u"Pronosto.png", u"Pronosto.png"};

// The calendar's events: "Match 1: France - Senegal".
inline constexpr Trilingual MatchWord = {u"Match", u"Partido", u"Match"};
// The calendar's language, as iCalendar names it.
inline constexpr Trilingual CalendarLanguageTag = {u"en", u"es", u"fr"};

} // namespace pronosto::lang
