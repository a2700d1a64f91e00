#pragma once

#include <QString>

class QLabel;

namespace pronosto {

// Sets a fixed-size label's text in a font of `pixels` height, or smaller when the text would
// not fit its width on one line: a long translation loses size, never letters.
void setFittedText(QLabel *label, const QString &text, int pixels);

} // namespace pronosto
