// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/exports.h"

#include "ui/printing.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

// Draws `widget` at `at` and its shown children, all but the buttons (Clear All, Save, Exit and the
// panels' clear buttons), which are the window's controls and no part of the tournament.
void renderWithoutButtons(QWidget &widget, QPainter &painter, const QPoint &at)
{
    widget.render(&painter, at, QRegion(),
                  widget.autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    for (QObject *child : widget.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QAbstractButton *>(w))
            continue;
        renderWithoutButtons(*w, painter, at + w->pos());
    }
}

} // namespace

QByteArray ReportPdf(const QStringList &lines, const QFont &font, const QString &title, QString *error,
                     const QString &runningTitle)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(u"Pronosto"_s);
        writer.setPageLayout(reportPageLayout());
        if (!printLines(writer, u"PDF"_s, lines, font, error, runningTitle))
            return {};
    }
    return bytes;
}

QImage TournamentPicture(QWidget &view, qreal scale)
{
    QImage image((QSizeF(view.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(view.palette().color(QPalette::Window));
    if (scale >= 1)
        image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    if (scale < 1) {
        // On a device whose pixel ratio is below 1 Qt draws the widget at its own size, cut to the
        // picture's: the painter has to do the shrinking.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }
    renderWithoutButtons(view, painter, QPoint());
    return image;
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace pronosto::ui
