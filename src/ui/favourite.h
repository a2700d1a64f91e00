// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace pronosto::ui {

// The favourite team's colour in every window: pure blue, made readable on a dark palette
// (readableColour).
inline const QColor FavouriteBlueColour(0, 0, 255);

// The property a label carries when it shows a shortened text (ending in "…"): the whole of it,
// which the favourite is compared with. It is read only while the text is shortened.
inline constexpr char WholeTextProperty[] = "wholeText";

// Colours in the favourite's blue every label under `root` whose whole text is `favourite`, and gives
// back its colour to a label that no longer shows it. An empty `favourite` (none chosen) colours
// nothing. Only the text colour changes, active and inactive: a disabled label stays grey, and its
// font and background are left as they are.
void highlightFavourite(QWidget *root, const QString &favourite);

} // namespace pronosto::ui
