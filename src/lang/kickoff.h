// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/slotids.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>

// Kick-off times: the 64 matches with their venue and their time in Korea/Japan (GMT+9), and the
// texts of a kick-off moment in the user's date and time forms.
namespace pronosto::lang {

// One match of the tournament. Rows 1..48 go group by group (group A matches 1..6, then group B ...),
// rows 49..64 are the knockout matches in the order of play: 1/8 finals 1..8, 1/4 finals 1..4,
// 1/2 finals 1 and 2, third place, final. All dates are in 2002.
struct KickoffRow
{
    int venue; // VenueCityNames number, 1..20
    int month;
    int day;
    int hour;
    int minute;
};
inline constexpr int KickoffCount = 64;
// Row n-1 of the table is row n.
inline constexpr std::array<KickoffRow, KickoffCount> KickoffTable = {{
    /*  1 */ { 1, 5, 31, 20, 30}, // GA11Lbl
    /*  2 */ { 2, 6,  1, 18,  0}, // GA21Lbl
    /*  3 */ { 3, 6,  6, 15, 30}, // GA31Lbl
    /*  4 */ { 4, 6,  6, 20, 30}, // GA41Lbl
    /*  5 */ { 5, 6, 11, 15, 30}, // GA51Lbl
    /*  6 */ { 6, 6, 11, 15, 30}, // GA61Lbl
    /*  7 */ { 4, 6,  2, 16, 30}, // GB11Lbl
    /*  8 */ { 7, 6,  2, 20, 30}, // GB21Lbl
    /*  9 */ { 8, 6,  7, 18,  0}, // GB31Lbl
    /* 10 */ { 3, 6,  8, 15, 30}, // GB41Lbl
    /* 11 */ {10, 6, 12, 20, 30}, // GB51Lbl
    /* 12 */ { 9, 6, 12, 20, 30}, // GB61Lbl
    /* 13 */ { 2, 6,  3, 18,  0}, // GC11Lbl
    /* 14 */ { 7, 6,  4, 15, 30}, // GC21Lbl
    /* 15 */ { 9, 6,  8, 20, 30}, // GC31Lbl
    /* 16 */ { 5, 6,  9, 18,  0}, // GC41Lbl
    /* 17 */ { 6, 6, 13, 15, 30}, // GC51Lbl
    /* 18 */ { 1, 6, 13, 15, 30}, // GC61Lbl
    /* 19 */ { 4, 6,  4, 20, 30}, // GD11Lbl
    /* 20 */ { 6, 6,  5, 18,  0}, // GD21Lbl
    /* 21 */ { 3, 6, 10, 15, 30}, // GD31Lbl
    /* 22 */ { 8, 6, 10, 20, 30}, // GD41Lbl
    /* 23 */ { 5, 6, 14, 20, 30}, // GD51Lbl
    /* 24 */ {10, 6, 14, 20, 30}, // GD61Lbl
    /* 25 */ {11, 6,  1, 15, 30}, // GE11Lbl
    /* 26 */ {13, 6,  1, 20, 30}, // GE21Lbl
    /* 27 */ {12, 6,  5, 20, 30}, // GE31Lbl
    /* 28 */ {14, 6,  6, 18,  0}, // GE41Lbl
    /* 29 */ {15, 6, 11, 20, 30}, // GE51Lbl
    /* 30 */ {16, 6, 11, 20, 30}, // GE61Lbl
    /* 31 */ {12, 6,  2, 14, 30}, // GF11Lbl
    /* 32 */ {14, 6,  2, 18, 30}, // GF21Lbl
    /* 33 */ {17, 6,  7, 15, 30}, // GF31Lbl
    /* 34 */ {13, 6,  7, 20, 30}, // GF41Lbl
    /* 35 */ {18, 6, 12, 15, 30}, // GF51Lbl
    /* 36 */ {19, 6, 12, 15, 30}, // GF61Lbl
    /* 37 */ {11, 6,  3, 15, 30}, // GG11Lbl
    /* 38 */ {13, 6,  3, 20, 30}, // GG21Lbl
    /* 39 */ {12, 6,  8, 18,  0}, // GG31Lbl
    /* 40 */ {18, 6,  9, 15, 30}, // GG41Lbl
    /* 41 */ {20, 6, 13, 20, 30}, // GG51Lbl
    /* 42 */ {15, 6, 13, 20, 30}, // GG61Lbl
    /* 43 */ {14, 6,  4, 18,  0}, // GH11Lbl
    /* 44 */ {17, 6,  5, 15, 30}, // GH21Lbl
    /* 45 */ {15, 6,  9, 20, 30}, // GH31Lbl
    /* 46 */ {20, 6, 10, 18,  0}, // GH41Lbl
    /* 47 */ {19, 6, 14, 15, 30}, // GH51Lbl
    /* 48 */ {16, 6, 14, 15, 30}, // GH61Lbl
    /* 49 */ { 9, 6, 15, 15, 30}, // Final811Lbl
    /* 50 */ {11, 6, 15, 20, 30}, // Final821Lbl
    /* 51 */ {20, 6, 16, 15, 30}, // Final831Lbl
    /* 52 */ { 6, 6, 16, 20, 30}, // Final841Lbl
    /* 53 */ { 8, 6, 17, 15, 30}, // Final851Lbl
    /* 54 */ {17, 6, 17, 20, 30}, // Final861Lbl
    /* 55 */ {18, 6, 18, 15, 30}, // Final871Lbl
    /* 56 */ {10, 6, 18, 20, 30}, // Final881Lbl
    /* 57 */ {16, 6, 21, 15, 30}, // Final411Lbl
    /* 58 */ { 2, 6, 21, 20, 30}, // Final421Lbl
    /* 59 */ { 7, 6, 22, 15, 30}, // Final431Lbl
    /* 60 */ {19, 6, 22, 20, 30}, // Final441Lbl
    /* 61 */ { 1, 6, 25, 20, 30}, // Final211Lbl
    /* 62 */ {14, 6, 26, 20, 30}, // Final221Lbl
    /* 63 */ { 3, 6, 29, 20,  0}, // Third11Lbl
    /* 64 */ {15, 6, 30, 20,  0}, // Final11Lbl
}};

// The two team-name labels of row 1..64: fixture labels for group matches, name slots for knockout
// matches. Both carry the row's hint.
struct KickoffLabels
{
    SlotId side1;
    SlotId side2;
};
KickoffLabels kickoffLabels(int row);

// The kick-off of row 1..64 in Korea/Japan time, as a plain date and time (UTC is used as a
// zone-free calendar).
QDateTime kickoffKoreaJapan(int row);

// The kick-off moment shifted by a preference TimeZone (days, fractions allowed), rounded to the
// millisecond. Invalid (a null QDateTime) when the shift is not a finite number of at most
// MaxTimeZoneDays days.
inline constexpr double MaxTimeZoneDays = 1.0e8;
QDateTime shiftedKickoff(int row, double timeZone);

// The user's date and time forms, from a locale (QLocale::system() in the program, a fixed locale
// in tests): full weekday names, short date, short time, long time (hours, minutes and seconds,
// without a time zone). The C locale, which has no user settings, gets fixed forms instead:
// "dd/MM/yyyy", "HH:mm", "HH:mm:ss" and English weekday names.
class DateTimeForms
{
public:
    explicit DateTimeForms(const QLocale &locale = QLocale::system());
    // Explicit forms (QLocale date and time format strings); names still come from the locale.
    DateTimeForms(const QLocale &locale, const QString &shortDate, const QString &shortTime, const QString &longTime);

    QString weekdayName(QDate date) const;
    QString shortDate(QDate date) const;
    QString shortTime(QTime time) const;
    QString longTime(QTime time) const;

    const QLocale &locale() const { return m_locale; }
    const QString &shortDateFormat() const { return m_shortDate; }
    const QString &shortTimeFormat() const { return m_shortTime; }
    const QString &longTimeFormat() const { return m_longTime; }

private:
    QLocale m_locale;
    QString m_shortDate;
    QString m_shortTime;
    QString m_longTime;
};

// A KickoffTexts entry: the weekday name, ",", two blanks, the short date, a blank and the long time;
// at exactly midnight the blank and the time are left out. Empty for an invalid moment.
QString kickoffText(const QDateTime &moment, const DateTimeForms &forms);

} // namespace pronosto::lang
