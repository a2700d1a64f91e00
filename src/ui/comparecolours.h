// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scoring/scoring.h"

#include <QColor>
#include <QPalette>

namespace pronosto::ui {

// The colours of a score box in the comparison with the actual results, by what the match earns:
// green for the exact score, a yellow green for the goal difference, amber for the outcome, red
// for nothing. Each hue is mixed into the palette's own box colour, so the boxes keep the look of
// a light or a dark palette, and the text colour is the palette's unless another reads better.
struct CompareColours
{
    QColor background; // invalid: the match is not compared, the box keeps the palette
    QColor text;
};
CompareColours compareColours(const QPalette &palette, scoring::Grade grade);

// The contrast ratio of two colours as WCAG 2 defines it (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

// Text on the comparison's backgrounds reads at least this well (WCAG 2's level for body text).
inline constexpr double MinimumCompareContrast = 4.5;

} // namespace pronosto::ui
