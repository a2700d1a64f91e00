// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"

// The report's own part of the platform print dialog: an option tab that saves the report as a
// text file instead of printing it. The rest of the dialog speaks the desktop's language (Qt's).
namespace pronosto::lang {

inline constexpr Trilingual ReportTabText = {u"Text File", u"Archivo de texto", u"Fichier texte"};
inline constexpr Trilingual PrintToTextFileText = {u"Save the report as a &text file instead of printing it",
                                                   u"Guardar el informe como archivo de &texto en lugar de imprimirlo",
                                                   u"Enregistrer le rapport dans un fichier &texte au lieu de l'imprimer"};
// %1: the dialog's own button that confirms it, as it reads ("Print").
inline constexpr Trilingual PrintToTextFileHintText = {
    u"After \u201C%1\u201D you choose the file. The printer, the copies and the pages above are then not used.",
    u"Tras \u00AB%1\u00BB elegirá el archivo. La impresora, las copias y las páginas no se usan entonces.",
    u"Après \u00AB\u00A0%1\u00A0\u00BB vous choisissez le fichier. L'imprimante, les copies et les pages ne servent "
    u"alors pas."};
// The confirming button's caption where the platform's dialog does not tell it.
inline constexpr Trilingual PrintButtonText = {u"Print", u"Imprimir", u"Imprimer"};

} // namespace pronosto::lang
