// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace pronosto {
class Tournament;
}

namespace pronosto::lang {

// The hint of the team name at a place (1..4) of a group's table, in the language (a Preferences
// value): what separates the team from the one below it (places 1 to 3) or above it (place 4),
// with the two figures compared. Lines are separated by a CR, like the program's other hints.
// Empty while the group's table was never written.
QString placeHint(const Tournament &tournament, int group, int place, int language);

// "A, B and C" in the language.
QString joinNames(const QStringList &names, int language);

} // namespace pronosto::lang
