// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/resultsformat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace pronosto::results {

std::pair<QString, QString> splitGameValue(const QString &value, SplitRule rule)
{
    const qsizetype hyphen = value.indexOf(u'-');
    const QString side1 = hyphen > 0 ? value.left(hyphen) : QString();
    const QString rest = hyphen >= 0 ? value.mid(hyphen + 1) : value;
    const QString side2 = rule == SplitRule::Whole ? rest : rest.left(2);
    return {side1, side2};
}

QString joinGameValue(const QString &side1, const QString &side2)
{
    return side1 % u'-' % side2;
}

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int readInteger(const QString &value, int defaultValue)
{
    if (value.size() > 2 && value[0] == u'0' && (value[1] == u'x' || value[1] == u'X')) {
        const QStringView digits = QStringView(value).mid(2);
        for (QChar c : digits) {
            if (!isHexDigit(c))
                return defaultValue;
        }
        bool ok = false;
        const qlonglong n = digits.toLongLong(&ok, 16);
        return ok && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : defaultValue;
    }
    // An optional sign, then decimal digits only (no blanks, no group separators).
    qsizetype i = (value.startsWith(u'-') || value.startsWith(u'+')) ? 1 : 0;
    if (i == value.size())
        return defaultValue;
    for (; i < value.size(); ++i) {
        if (!isDecimalDigit(value[i]))
            return defaultValue;
    }
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    return ok ? n : defaultValue;
}

double readNumber(const QString &value, double defaultValue)
{
    // Accept only sign, digits, one decimal separator (either kind) and an exponent, so
    // texts such as "inf", "nan" or "1,000.5" read as unreadable.
    std::string text;
    text.reserve(static_cast<size_t>(value.size()));
    qsizetype i = 0;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
        if (value[i] == u'-')
            text += '-';
        ++i;
    }
    bool digits = false;
    bool separator = false;
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (isDecimalDigit(c)) {
            text += static_cast<char>(c.unicode());
            digits = true;
        } else if ((c == u'.' || c == u',') && !separator) {
            text += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (!digits)
        return defaultValue;
    if (i < value.size() && (value[i] == u'e' || value[i] == u'E')) {
        text += 'e';
        ++i;
        if (i < value.size() && (value[i] == u'+' || value[i] == u'-'))
            text += static_cast<char>(value[i++].unicode());
        bool exponentDigits = false;
        for (; i < value.size() && isDecimalDigit(value[i]); ++i) {
            text += static_cast<char>(value[i].unicode());
            exponentDigits = true;
        }
        if (!exponentDigits)
            return defaultValue;
    }
    if (i != value.size())
        return defaultValue;

    double result = 0.0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, result);
    if (ec != std::errc() || ptr != end || !std::isfinite(result))
        return defaultValue;
    return result;
}

QString formatNumber(double value, const QLocale &locale)
{
    // std::to_chars ignores the C locale (which QCoreApplication sets from the environment), so
    // the only locale-dependent piece is the separator we put in ourselves.
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return u"0"_s;
    QString text = QString::fromLatin1(buffer, ptr - buffer);
    if (text == u"-0"_s)
        text = u"0"_s;
    const QString separator = locale.decimalPoint();
    if (separator != u"."_s)
        text.replace(u'.', separator);
    return text;
}

} // namespace pronosto::results
