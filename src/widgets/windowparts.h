// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QColor;
class QIcon;
class QPixmap;
class QLabel;
class QRect;
class QWidget;

// Small pieces the program's windows are built from.
namespace pronosto {

// Sets a fixed-size label's text in a font of `pixels` height, or smaller when the text would
// not fit its width on one line: a long translation loses size, never letters.
void setFittedText(QLabel *label, const QString &text, int pixels);

// `base` at a height in pixels, the designs being made in pixels rather than points.
QFont pixelFont(const QFont &base, int pixels, bool bold = false);

// Whether a palette draws light text on a dark background (a dark desktop theme).
bool isDarkPalette(const QPalette &palette);
// The contrast ratio of two colours (WCAG 2: 1 to 21).
double contrastRatio(const QColor &a, const QColor &b);
// A fixed colour of the design (the favourite's blue, a pressed red, a link's blue) as it is shown
// over `background` of `palette`: unchanged on a light palette; on a dark one a lighter shade of it
// with a contrast of at least 4.5 to 1 against the background, so it stays readable.
QColor readableColour(const QColor &fixed, const QPalette &palette, QPalette::ColorRole background = QPalette::Window);

// The colour of a label's text: `colour` made readable over the label's background.
void setTextColour(QLabel *label, const QColor &colour);

// How a picture fills its area: stretched to it, or kept in proportion inside it.
enum class PictureFit { Stretch, KeepAspect };

// A picture of the program's resources, sharp at the screen's scale: on screens of more than one
// device pixel a pixel the twice-as-large "<name>@2x.png" beside it is taken (with its device pixel
// ratio set, so it keeps its size on screen). `context` gives the screen; none: the sharpest any
// screen needs. Null when the resource is missing.
QPixmap loadPicture(const QString &resource, const QWidget *context = nullptr);
// The same as an icon, with both sizes; empty when the resource is missing.
QIcon pictureIcon(const QString &resource);

// A named picture label at a fixed place; a missing picture leaves the area empty.
QLabel *makePicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resource,
                    PictureFit fit);

// A window without a frame, kept on top: the celebration, the credits and the tribute. A picture
// (`white` true: the celebration) is black on white on any theme; other windows are so on a light
// palette and follow a dark one.
void makeFramelessWhite(QWidget *window, bool white = true);

// The program's icon in every size the desktop may ask for (the installed icon's picture).
QIcon programIcon();

// A fixed-size dialog's frame: a title and a close button, no minimize or maximize. The close
// button is named on purpose: under X11 a window whose flags name none of the title-bar buttons
// is given all of them by the window manager. Closing does what Escape does. The size is fixed
// by the caller (setFixedSize, or a layout with QLayout::SetFixedSize).
enum class KeepOnTop { No, Yes };
void makeFixedDialog(QWidget *dialog, KeepOnTop onTop);

// Moves a window to the middle of its screen's available area.
void centreOnScreen(QWidget *window);

} // namespace pronosto
