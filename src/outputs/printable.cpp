// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/printable.h"

namespace pronosto::outputs {

QString printableText(const QString &text, QStringView allowed)
{
    QString out = text;
    for (QChar &c : out) {
        // C0 controls, DEL and the C1 controls.
        if (c.category() == QChar::Other_Control && !allowed.contains(c))
            c = u'?';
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
