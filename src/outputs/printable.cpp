// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/printable.h"

#include <algorithm>

namespace pronosto::outputs {

namespace {

// C0 controls, DEL and the C1 controls.
bool isControl(QChar c)
{
    // Printable ASCII, nearly every character of the program's texts, is told apart without asking
    // the Unicode tables.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return false;
    return c.category() == QChar::Other_Control;
}

} // namespace

QString printableText(const QString &text, QStringView allowed)
{
    // A text with nothing to replace is shared as it is, not copied.
    const auto first = std::find_if(text.cbegin(), text.cend(),
                                    [allowed](QChar c) { return isControl(c) && !allowed.contains(c); });
    if (first == text.cend())
        return text;
    QString out = text;
    for (auto c = out.begin() + (first - text.cbegin()); c != out.end(); ++c) {
        if (isControl(*c) && !allowed.contains(*c))
            *c = u'?';
    }
    return out;
}

bool looksLikeFormula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    switch (cell.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

} // namespace pronosto::outputs
