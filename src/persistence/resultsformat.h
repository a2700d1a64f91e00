// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <utility>

namespace pronosto::results {

// How a stored "Game" value is split into the two score boxes.
enum class SplitRule {
    TwoCharacters, // side 2 keeps at most two characters, as a typed box would
    Whole,         // side 2 keeps everything: the final's boxes have no length limit
};

// Side-1 text: everything before the first "-"; side-2 text: what follows it, cut by the rule.
// Without a "-" the whole value goes to side 2 (cut by the rule).
std::pair<QString, QString> splitGameValue(const QString &value, SplitRule rule);
QString joinGameValue(const QString &side1, const QString &side2);

// An integer entry: decimal text, or hexadecimal after "0x"/"0X"; anything else gives the default.
int readInteger(const QString &value, int defaultValue);
// A number entry: accepts "." or "," as the decimal separator and an exponent; anything else
// (including an empty text) gives the default.
double readNumber(const QString &value, double defaultValue);
// General format with up to 15 significant digits, with the locale's decimal separator.
QString formatNumber(double value, const QLocale &locale);

} // namespace pronosto::results
