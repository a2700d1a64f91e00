// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layoutmetrics.h"

#include "lang/languagetables.h"
#include "model/slotids.h"

#include <QFontMetrics>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

int widest(const QFontMetrics &fm, const QStringList &texts)
{
    int w = 0;
    for (const QString &t : texts)
        w = std::max(w, fm.horizontalAdvance(t));
    return w;
}

// The design's sizes are those of its 8-point type; smaller type (a small screen's) shrinks them
// with it, larger type keeps them as the least.
int designSize(int pixels, const QFont &font)
{
    constexpr double DesignPoints = 8.0;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= DesignPoints ? pixels : int(pixels * points / DesignPoints);
}

QString withoutAccessKey(QStringView caption)
{
    QString t = caption.toString();
    t.remove(u'&');
    return t;
}

} // namespace

QStringList LayoutMetrics::allNames()
{
    QStringList names;
    for (const lang::Trilingual &row : lang::TeamNameTable) {
        names << row.en.toString() << row.es.toString() << row.fr.toString();
    }
    names << Placeholder;
    names.removeDuplicates(); // many names are the same in two or three languages
    return names;
}

LayoutMetrics::LayoutMetrics(const QFont &f)
    : font(f)
    , bold(f)
{
    bold.setBold(true);
    const QFontMetrics fm(font);
    const QFontMetrics bm(bold);
    const QStringList names = allNames();

    const auto d = [&f](int pixels) { return designSize(pixels, f); };
    // The 8-point design has 18-pixel rows for a 13-pixel line; keep that air around any font.
    rowHeight = std::max(d(18), fm.height() + 4);
    tableRowHeight = std::max(d(16), fm.height() + 3);
    const int unit = rowHeight; // scales the design's small distances with the font
    margin = std::max(d(4), unit / 4);
    spacing = std::max(d(5), unit * 7 / 18);
    blockGap = std::max(d(3), unit / 5);

    // Line edits draw a frame and an inner margin of about four pixels a side.
    const int editChrome = 10;
    boxWidth = std::max(d(20), fm.horizontalAdvance(u"00"_s) + editChrome);
    finalBoxWidth = std::max(boxWidth, fm.horizontalAdvance(u"0000"_s) + editChrome);
    standingWidth = std::max(d(20), fm.horizontalAdvance(u"-00"_s) + 6);
    placeWidth = fm.horizontalAdvance(u"4."_s) + 4;
    fixtureWidth = std::max(d(70), widest(fm, names) + 4);
    const int widestBold = widest(bm, names);
    tableNameWidth = std::max(d(62), widestBold + 4);
    knockoutNameWidth = std::max(d(72), widestBold + 4);
    // The bold "x" keeps room within the button's frame in small type.
    clearButtonSize = std::max({d(15), rowHeight - 2, bm.horizontalAdvance(u"x"_s) + 8});

    QStringList captions;
    for (int number : {23, 24, 7})
        for (int column = 0; column < lang::LanguageCount; ++column)
            captions << withoutAccessKey(lang::MessageTable[static_cast<size_t>(number - 1)].in(column));
    buttonWidth = std::max(d(49), widest(fm, captions) + 2 * unit / 2 + 8);
    buttonHeight = std::max(d(25), fm.height() + 11);
}

} // namespace pronosto::ui
