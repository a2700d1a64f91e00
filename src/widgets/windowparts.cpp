// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windowparts.h"

#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <cmath>

using namespace Qt::StringLiterals;

namespace pronosto {

void setFittedText(QLabel *label, const QString &text, int pixels)
{
    constexpr int SmallestPixels = 8;
    const int room = label->contentsRect().width() - 2 * label->margin() - 4;
    QFont f = label->font();
    f.setPixelSize(pixels);
    while (f.pixelSize() > SmallestPixels && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
    label->setText(text);
}

QFont pixelFont(const QFont &base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

namespace {

double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

bool isDarkPalette(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor &fixed, const QPalette &palette, QPalette::ColorRole background)
{
    if (!isDarkPalette(palette))
        return fixed;
    constexpr double Wanted = 4.5;
    const QColor under = palette.color(background);
    // Towards white in small steps: the hue stays, the shade lightens until it reads.
    const QColor rgb = fixed.toRgb();
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor shade = QColor::fromRgbF(rgb.redF() + (1 - rgb.redF()) * t, rgb.greenF() + (1 - rgb.greenF()) * t,
                                              rgb.blueF() + (1 - rgb.blueF()) * t);
        if (contrastRatio(shade, under) >= Wanted)
            return shade;
    }
    return palette.color(QPalette::WindowText);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    // The label's own palette may hold an earlier colour; its background is its parent's.
    const QPalette under = label->parentWidget() ? label->parentWidget()->palette() : label->palette();
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, readableColour(colour, under));
    label->setPalette(p);
}

namespace {

QString sharpVariant(const QString &resource)
{
    QString sharp = resource;
    const qsizetype dot = sharp.lastIndexOf(u'.');
    return dot < 0 ? QString() : sharp.insert(dot, u"@2x"_s);
}

} // namespace

QPixmap loadPicture(const QString &resource, const QWidget *context)
{
    const qreal ratio = context ? context->devicePixelRatioF() : qApp->devicePixelRatio();
    if (ratio > 1.0) {
        QPixmap sharp(sharpVariant(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(resource);
}

QIcon pictureIcon(const QString &resource)
{
    QIcon icon;
    if (!QFile::exists(resource))
        return icon;
    icon.addFile(resource);
    const QString sharp = sharpVariant(resource);
    if (QFile::exists(sharp)) {
        QPixmap pixmap(sharp);
        pixmap.setDevicePixelRatio(2.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QLabel *makePicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resource,
                    PictureFit fit)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    picture->setScaledContents(fit == PictureFit::Stretch);
    const QPixmap pixmap = loadPicture(resource, parent);
    if (pixmap.isNull())
        return picture;
    const QSize logical = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    if (fit == PictureFit::KeepAspect && logical != geometry.size()) {
        QPixmap scaled = pixmap.scaled(geometry.size() * pixmap.devicePixelRatio(), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(pixmap.devicePixelRatio());
        picture->setPixmap(scaled);
    } else {
        picture->setPixmap(pixmap);
    }
    return picture;
}

void makeFramelessWhite(QWidget *window, bool white)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (!white && isDarkPalette(window->palette()))
        return; // a window of texts follows a dark theme
    QPalette paper = window->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(paper);
    window->setAutoFillBackground(true);
}

void makeFixedDialog(QWidget *dialog, KeepOnTop onTop)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (onTop == KeepOnTop::Yes)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = u":/pictures/icon/%1.png"_s.arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace pronosto
