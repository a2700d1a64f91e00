// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/elision.h"

#include "lang/languagetables.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pronosto::lang {

namespace {

constexpr int UnitedStates = 32; // the one team whose French name is plural

} // namespace

QString withElision(const QString &text, int column)
{
    if (column != French)
        return text;
    static const QRegularExpression plural(
        u"\\b([DdLl])e ("_s
            + QRegularExpression::escape(TeamNameTable[size_t(UnitedStates - 1)].fr.toString()) + u")\\b"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression vowel(u"\\b([DdLl])e ([AEIOUaeiouÀÂÄÆÉÈÊËÎÏÔÖŒÙÛÜàâäæéèêëîïôöœùûü])"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString result = text;
    result.replace(plural, u"\\1es \\2"_s);
    result.replace(vowel, u"\\1'\\2"_s);
    return result;
}

} // namespace pronosto::lang
