// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pronosto::outputs {

// A text read from a results file may hold anything, an escape sequence or a NUL among it. What
// the outputs write for people and for other programs shows each control character as "?": a
// terminal then prints the report as it is, a calendar stays valid, and columns stay columns.
// `allowed` lists the control characters the format takes as they are (a tab, line breaks).
QString printableText(const QString &text, QStringView allowed = {});

// Whether a spreadsheet opening a CSV file would take this cell for a formula: it starts with one
// of "=", "+", "-" or "@" (or a tab or carriage return before one).
bool looksLikeFormula(const QString &cell);

} // namespace pronosto::outputs
