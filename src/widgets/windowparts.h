#pragma once

#include <QFont>
#include <QString>

class QColor;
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

// The colour of a label's text.
void setTextColour(QLabel *label, const QColor &colour);

// How a picture fills its area: stretched to it, or kept in proportion inside it.
enum class PictureFit { Stretch, KeepAspect };

// A named picture label at a fixed place; a missing picture leaves the area empty.
QLabel *makePicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resource,
                    PictureFit fit);

// A window without a frame, kept on top, black on white: the celebration and the credits.
void makeFramelessWhite(QWidget *window);

// A fixed-size dialog's frame: a title and a close button, no minimize or maximize. The close
// button is named on purpose: under X11 a window whose flags name none of the title-bar buttons
// is given all of them by the window manager. Closing does what Escape does. The size is fixed
// by the caller (setFixedSize, or a layout with QLayout::SetFixedSize).
enum class KeepOnTop { No, Yes };
void makeFixedDialog(QWidget *dialog, KeepOnTop onTop);

// Moves a window to the middle of its screen's available area.
void centreOnScreen(QWidget *window);

} // namespace pronosto
