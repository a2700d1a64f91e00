#include "venues/fittext.h"

#include <QFontMetrics>
#include <QLabel>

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

} // namespace pronosto
