// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/preferences.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace pronosto {
class Tournament;
namespace lang {
class RecordingLanguageView;
}
}

// The results report: a plain-text account of the whole tournament as the window shows it, in a
// fixed layout of 193 lines for a fixed-pitch font. It only reads the slots and the captions.
namespace pronosto::outputs {

inline constexpr int ReportLineCount = 193;
inline const QString ReportFileName = QStringLiteral("Pronosto Report.txt");

// The caption of a main-window label by its object name (GroupALbl, GAPtsLbl, Final8Lbl,
// ChampionLbl, ...), as the current language has set it.
using CaptionLookup = std::function<QString(const QString &objectName)>;
// The captions the language last gave the main window.
CaptionLookup captionsOf(const lang::RecordingLanguageView &captions);

// The title line by Preferences::Language: 1 Spanish, 2 French, anything else English.
QString ReportTitle(int language);
// Upper-cases the ASCII letters a-z only; accented letters stay as they are.
QString AsciiUpper(const QString &text);
// "%15s - %-15s: %2s - %-2s", then " pen.(p1-p2)" when both penalty texts are given.
QString ReportMatchLine(const QString &team1, const QString &team2, const QString &goals1, const QString &goals2,
                        const QString &penalties1 = QString(), const QString &penalties2 = QString());

// The 193 lines, without line ends.
QStringList ReportLines(const Tournament &tournament, int language, const CaptionLookup &caption);
// The same, with the captions the language last gave the main window.
QStringList ReportLines(const Tournament &tournament, const Preferences &preferences,
                        const lang::RecordingLanguageView &captions);

// The bytes of the report file: UTF-8 without byte-order mark, every line ended by CR LF.
QByteArray ReportBytes(const QStringList &lines);

// Replaces the file whole, or leaves it untouched; a pipe or a device is written into, never
// replaced. False with "Unable to write to <path>: <reason>" on failure.
[[nodiscard]] bool WriteReportFile(const QString &path, const QStringList &lines, QString *errorMessage);

// Why a report is refused when its output is the results file itself (see files::isSameFile).
QString ReportOverResultsMessage(const QString &resultsPath);

} // namespace pronosto::outputs
