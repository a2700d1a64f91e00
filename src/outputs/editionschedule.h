// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/kickoff.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace pronosto {
class EditionTournament;
}

// The game schedule of an edition other than 2002: one line a match, in the order of play.
//
// Each kick-off is given in one IANA zone, summer time included, or at the venue's local time,
// followed by the city. 2002's TimeZone preference is a whole-hour shift from Korea/Japan time chosen
// from a list without summer time: it cannot say "Eastern Time in June" for a tournament played over
// several zones, so an edition's file has its own preference (lang::kickoffZone).
namespace pronosto::outputs {

// "1:   11/06/2026 (Thursday) 13:00  Mexico City  :  Mexico - South Africa": the number field, the
// date text (short date, " (", weekday, ") ", short time) and the city, each padded to the longest of
// the schedule, then the two sides (a rule's text while a side is not settled). The date and time
// are in `zone`; without one, at each venue's local time.
QStringList EditionScheduleLines(const EditionTournament &tournament, int language,
                                 const lang::DateTimeForms &forms = lang::DateTimeForms(),
                                 const std::optional<QTimeZone> &zone = std::nullopt);

} // namespace pronosto::outputs
