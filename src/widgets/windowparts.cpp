#include "widgets/windowparts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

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

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel *makePicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resource,
                    PictureFit fit)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    picture->setScaledContents(fit == PictureFit::Stretch);
    const QPixmap pixmap(resource);
    if (pixmap.isNull())
        return picture;
    if (fit == PictureFit::KeepAspect && pixmap.size() != geometry.size())
        picture->setPixmap(pixmap.scaled(geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        picture->setPixmap(pixmap);
    return picture;
}

void makeFramelessWhite(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(white);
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
