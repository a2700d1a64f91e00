// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// The time zone an edition's kick-offs are shown in: the user's IANA zone (summer time included),
// or each venue's local time. The preference is the results file's `KickoffZone` text
// (results::EditionPreferences::kickoffZone).
namespace pronosto::lang {

// The preference that asks for each venue's local time.
inline constexpr QStringView VenueLocalTime = u"venue";

// The zone of a preference: nothing for each venue's local time; `system` for an empty value or an
// id this system does not know.
std::optional<QTimeZone> kickoffZone(const QString &preference,
                                     const QTimeZone &system = QTimeZone::systemTimeZone());

// "UTC+02:00", "UTC-03:30", "UTC+00:00": an offset from UTC in seconds.
QString utcOffsetText(int seconds);

// A zone as a list shows it, its offset and name as they are at `at`:
// "(UTC+02:00) Europe/Madrid, Central European Summer Time" (the name in the language; left out
// where it says no more than the offset).
QString zoneText(const QTimeZone &zone, const QDateTime &at, int language);

// One entry of the options dialog's time-zone list: the preference it stores, and its text.
struct KickoffZoneChoice
{
    QString value;
    QString text;
};
// The list: the system's zone (value empty), each venue's local time, then every zone this system
// knows, by their offset at `at`, west first, then by id.
QList<KickoffZoneChoice> kickoffZoneChoices(int language, const QDateTime &at,
                                            const QTimeZone &system = QTimeZone::systemTimeZone());

// The sentence above the schedule: where its times are.
QString kickoffZoneSentence(const QString &preference, const QDateTime &at, int language,
                            const QTimeZone &system = QTimeZone::systemTimeZone());

} // namespace pronosto::lang
