// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/favourite.h"

#include "widgets/windowparts.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace pronosto::ui {

namespace {

// The labels coloured under a root, kept as a child of it: looking each label's state up by a
// property name on every keystroke cost most of a 2026 keystroke.
class FavouriteMarks : public QObject
{
public:
    using QObject::QObject;
    QList<QPointer<QLabel>> labels;
};

bool showsFavourite(const QLabel *label, const QString &favourite)
{
    const QString text = label->text();
    if (text == favourite)
        return true;
    if (!text.endsWith(QChar(0x2026)))
        return false;
    const QVariant whole = label->property(WholeTextProperty);
    return whole.isValid() && whole.toString() == favourite;
}

void paint(QLabel *label, bool favourite)
{
    const QWidget *under = label->parentWidget() ? label->parentWidget() : label;
    const QPalette::ColorRole role = label->foregroundRole();
    const QColor blue = readableColour(FavouriteBlueColour, under->palette(), QPalette::Window);
    QPalette p = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, role, favourite ? blue : under->palette().color(group, role));
    label->setPalette(p);
}

} // namespace

void highlightFavourite(QWidget *root, const QString &favourite)
{
    if (!root)
        return;
    // Found by its name: without its own meta-object, findChild<FavouriteMarks *> would take any child.
    static const QString name = QStringLiteral("favouriteMarks");
    auto *marks = dynamic_cast<FavouriteMarks *>(root->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!marks) {
        marks = new FavouriteMarks(root);
        marks->setObjectName(name);
    }
    QList<QPointer<QLabel>> showing;
    if (!favourite.isEmpty()) {
        for (QLabel *label : root->findChildren<QLabel *>()) {
            if (showsFavourite(label, favourite))
                showing << label;
        }
    }
    for (const QPointer<QLabel> &label : std::as_const(marks->labels)) {
        if (label && !showing.contains(label))
            paint(label, false);
    }
    for (const QPointer<QLabel> &label : std::as_const(showing)) {
        if (!marks->labels.contains(label))
            paint(label, true);
    }
    marks->labels = showing;
}

} // namespace pronosto::ui
