// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/favourite.h"

#include "widgets/windowparts.h"

#include <QLabel>
#include <QVariant>

namespace pronosto::ui {

namespace {

// Set on the labels coloured here, so that only those are given their colour back.
constexpr char MarkedProperty[] = "favouriteMarked";

} // namespace

void highlightFavourite(QWidget *root, const QString &favourite)
{
    if (!root)
        return;
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QVariant whole = label->property(WholeTextProperty);
        const QString shown = whole.isValid() ? whole.toString() : label->text();
        const bool shows = !favourite.isEmpty() && shown == favourite;
        const bool marked = label->property(MarkedProperty).toBool();
        if (shows == marked)
            continue;
        const QWidget *under = label->parentWidget() ? label->parentWidget() : label;
        const QPalette::ColorRole role = label->foregroundRole();
        const QColor blue = readableColour(FavouriteBlueColour, under->palette(), QPalette::Window);
        QPalette p = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, role, shows ? blue : under->palette().color(group, role));
        label->setPalette(p);
        label->setProperty(MarkedProperty, shows);
    }
}

} // namespace pronosto::ui
