// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace pronosto::ui {

// The characters that the report and the schedule put in columns: printable ASCII and the
// accented letters of the three languages' team names and texts.
QString columnCharacters();

// Whether every character of `text` has the same advance in `font` (measured, since some good
// monospace fonts do not declare themselves fixed-pitch).
bool hasEqualAdvances(const QFont &font, const QString &text = columnCharacters());

// A font of the given size whose column characters share one advance: the system's fixed font
// when it measures so, otherwise the first family fontconfig lists that does. Falls back to the
// system's fixed font when none measures equal.
QFont fixedPitchFont(qreal pointSize);

// The report's font, on paper and in its PDF: fixed-pitch, 9 points.
QFont reportFont();

} // namespace pronosto::ui
