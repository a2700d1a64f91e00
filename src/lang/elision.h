// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pronosto::lang {

// French elides "de" and "le" before a vowel: a phrase made from a template and a team name says
// "buts d'Allemagne", not "buts de Allemagne", and "des États-Unis", the one plural name. No team
// name starts with an h, so no mute h is looked for. Other languages' texts are returned as they are.
QString withElision(const QString &text, int column);

} // namespace pronosto::lang
