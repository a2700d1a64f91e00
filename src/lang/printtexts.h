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
inline constexpr Trilingual PrintToTextFileHintText = {
    u"After OK you choose the file. The printer, the copies and the pages above are then not used.",
    u"Tras Aceptar elegirá el archivo. La impresora, las copias y las páginas no se usan entonces.",
    u"Après OK vous choisissez le fichier. L'imprimante, les copies et les pages ne servent alors pas."};

} // namespace pronosto::lang
