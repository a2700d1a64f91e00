// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

QString columnCharacters()
{
    QString text;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        text += QChar(c);
    return text + u"¡¿ÀÁÂÇÈÉÊÍÑÓÔÚÛÜàáâçèéêíñóôúûü"_s;
}

bool hasEqualAdvances(const QFont &font, const QString &text)
{
    const QFontMetricsF fm(font);
    const qreal advance = fm.horizontalAdvance(u'0');
    if (advance <= 0)
        return false;
    for (const QChar c : text) {
        if (!qFuzzyCompare(fm.horizontalAdvance(c), advance))
            return false;
    }
    return true;
}

QFont fixedPitchFont(qreal pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    if (hasEqualAdvances(font))
        return font;

    // Declared fixed-pitch families first, then any family that measures so.
    QStringList declared;
    QStringList others;
    for (const QString &family : QFontDatabase::families())
        (QFontDatabase::isFixedPitch(family) ? declared : others) << family;
    for (const QStringList *families : {&declared, &others}) {
        for (const QString &family : *families) {
            QFont candidate(family);
            candidate.setPointSizeF(pointSize);
            if (hasEqualAdvances(candidate))
                return candidate;
        }
    }
    return font;
}

QFont reportFont()
{
    return fixedPitchFont(9);
}

} // namespace pronosto::ui
