// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/preferences.h"
#include "outputs/report.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pronosto {
class Tournament;
namespace lang {
struct LanguageTexts;
}
}

// The 64 matches as an iCalendar file (RFC 5545): one event a match, in UTC, so that a calendar
// program shows each kick-off at its user's own local time.
namespace pronosto::outputs {

inline constexpr int CalendarEventMinutes = 120;

// The application id (reverse domain name) that, with the match number, makes each event's UID:
// the same match keeps its UID in every export, so a calendar updates it instead of adding another.
QString CalendarApplicationId();

// The calendar in the language of `language` (Preferences::Language): each event's SUMMARY
// "Match 1: France - Senegal" (the schedule's texts while a knockout side is undecided), LOCATION
// the venue, DESCRIPTION the group or stage and, once entered, the score. The group and stage
// names are the captions the language gave the main window; `created` is every event's DTSTAMP.
QByteArray CalendarBytes(const Tournament &tournament, int language, const lang::LanguageTexts &texts,
                         const CaptionLookup &caption, const QDateTime &created);
QByteArray CalendarBytes(const Tournament &tournament, const Preferences &preferences,
                         const lang::LanguageTexts &texts, const lang::RecordingLanguageView &captions,
                         const QDateTime &created);

// A TEXT value with backslashes, semicolons, commas and line breaks escaped.
QString CalendarText(const QString &text);
// One content line, CR LF ended, folded so that no line exceeds 75 octets: every continuation line
// starts with a blank, and no UTF-8 sequence is split between lines.
QByteArray CalendarContentLine(const QString &line);

} // namespace pronosto::outputs
