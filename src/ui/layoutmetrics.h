// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

namespace pronosto::ui {

// Sizes of the main window's controls, derived from the font in use so that the longest team name
// of any language fits without clipping, at any screen resolution. The proportions follow the
// 8-point design: rows of two team lines per match, narrow score boxes, panels in fixed areas.
struct LayoutMetrics
{
    explicit LayoutMetrics(const QFont &font);

    QFont font;
    QFont bold;
    int rowHeight;        // one team line: a label beside its score box
    int tableRowHeight;   // one place of a group table (read-only figures need less air)
    int boxWidth;         // a two-digit score or penalty box
    int finalBoxWidth;    // the final's boxes, which take longer scores
    int standingWidth;    // a figure of a group table ("-10")
    int placeWidth;       // "4."
    int fixtureWidth;     // a fixture label (regular)
    int tableNameWidth;   // a group table's name (places 1 and 2 are bold)
    int knockoutNameWidth; // a knockout name slot (bold when through)
    int clearButtonSize;  // the small "x" buttons
    int margin;           // inside a panel
    int spacing;          // between panels
    int blockGap;         // between two matches
    int buttonWidth;      // Clear All, Save, Exit (any language)
    int buttonHeight;

    // Every team name of every language, and the undecided placeholder.
    static QStringList allNames();
};

} // namespace pronosto::ui
