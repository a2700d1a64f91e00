// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Qt's own texts (the standard buttons of message boxes, the file and print dialogs, the edit
// boxes' context menus) in the program's language.
namespace pronosto::desktop {

// Puts Qt's translation for the language (Preferences::Language: 1 Spanish, 2 French, anything
// else English, which needs none) in place of the one before, at once for every window. Returns
// whether Qt's texts are now in that language: false when its translation file is missing.
bool useQtTranslations(int language);

// The language last asked for, and whether Qt's translation of it is in place (English always is).
int qtTextsLanguage();
bool qtTextsTranslated();

// Where Qt's translation files are read from: QLibraryInfo's translations folder, or another
// folder (tests); empty restores the usual one.
void setQtTranslationsFolder(const QString &folder);
QString qtTranslationsFolder();

} // namespace pronosto::desktop
