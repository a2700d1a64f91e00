// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/exports.h"

#include "ui/printing.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

namespace {

constexpr qreal PageMarginMillimetres = 15;

} // namespace

QByteArray ReportPdf(const QStringList &lines, const QFont &font, const QString &title, QString *error)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(u"Pronosto"_s);
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(PageMarginMillimetres, PageMarginMillimetres,
                                                   PageMarginMillimetres, PageMarginMillimetres),
                                         QPageLayout::Millimeter));
        if (!printLines(writer, u"PDF"_s, lines, font, error))
            return {};
    }
    return bytes;
}

QImage TournamentPicture(QWidget &view, qreal scale)
{
    QImage image((QSizeF(view.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(view.palette().color(QPalette::Window));
    if (scale >= 1) {
        image.setDevicePixelRatio(scale);
        view.render(&image);
    } else {
        // On a device whose pixel ratio is below 1 Qt draws the widget at its own size, cut to the
        // picture's: the painter has to do the shrinking.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        view.render(&painter);
    }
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
