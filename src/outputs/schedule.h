// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/kickoff.h"
#include "lang/preferences.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace pronosto {
class Tournament;
namespace lang {
struct LanguageTexts;
}
}

namespace pronosto::outputs {

// The 64 matches in the order of play. Each refers to its kick-off row (venue, date, time and
// team-name labels live there); knockout matches carry the text shown while a side is undecided.
struct ScheduleEntry
{
    int kickoffRow;         // lang::KickoffTable row 1..64
    QStringView undecided;  // matches 49..64: stands for the separator and both names
};
inline constexpr int ScheduleCount = 64;
// Entry n-1 is match n.
inline constexpr std::array<ScheduleEntry, ScheduleCount> ScheduleTable = {{
    /*  1 */ { 1, {}}, // France - Senegal
    /*  2 */ {25, {}}, // Ireland - Cameroon
    /*  3 */ { 2, {}}, // Uruguay - Denmark
    /*  4 */ {26, {}}, // Germany - Saudi Arabia
    /*  5 */ {31, {}}, // Argentina - Nigeria
    /*  6 */ { 7, {}}, // Paraguay - South Africa
    /*  7 */ {32, {}}, // England - Sweden
    /*  8 */ { 8, {}}, // Spain - Slovenia
    /*  9 */ {37, {}}, // Croatia - Mexico
    /* 10 */ {13, {}}, // Brazil - Turkey
    /* 11 */ {38, {}}, // Italy - Ecuador
    /* 12 */ {14, {}}, // China - Costa Rica
    /* 13 */ {43, {}}, // Japan - Belgium
    /* 14 */ {19, {}}, // South Korea - Poland
    /* 15 */ {44, {}}, // Russia - Tunisia
    /* 16 */ {20, {}}, // USA - Portugal
    /* 17 */ {27, {}}, // Germany - Ireland
    /* 18 */ { 3, {}}, // Denmark - Senegal
    /* 19 */ {28, {}}, // Cameroon - Saudi Arabia
    /* 20 */ { 4, {}}, // France - Uruguay
    /* 21 */ {33, {}}, // Sweden - Nigeria
    /* 22 */ { 9, {}}, // Spain - Paraguay
    /* 23 */ {34, {}}, // Argentina - England
    /* 24 */ {10, {}}, // South Africa - Slovenia
    /* 25 */ {39, {}}, // Italy - Croatia
    /* 26 */ {15, {}}, // Brazil - China
    /* 27 */ {40, {}}, // Mexico - Ecuador
    /* 28 */ {16, {}}, // Costa Rica - Turkey
    /* 29 */ {45, {}}, // Russia - Japan
    /* 30 */ {21, {}}, // South Korea - USA
    /* 31 */ {46, {}}, // Tunisia - Belgium
    /* 32 */ {22, {}}, // Portugal - Poland
    /* 33 */ { 5, {}}, // Denmark - France
    /* 34 */ { 6, {}}, // Senegal - Uruguay
    /* 35 */ {29, {}}, // Saudi Arabia - Ireland
    /* 36 */ {30, {}}, // Cameroon - Germany
    /* 37 */ {35, {}}, // Sweden - Argentina
    /* 38 */ {36, {}}, // Nigeria - England
    /* 39 */ {11, {}}, // South Africa - Spain
    /* 40 */ {12, {}}, // Slovenia - Paraguay
    /* 41 */ {17, {}}, // Costa Rica - Brazil
    /* 42 */ {18, {}}, // Turkey - China
    /* 43 */ {41, {}}, // Mexico - Italy
    /* 44 */ {42, {}}, // Ecuador - Croatia
    /* 45 */ {47, {}}, // Tunisia - Japan
    /* 46 */ {48, {}}, // Belgium - Russia
    /* 47 */ {23, {}}, // Portugal - South Korea
    /* 48 */ {24, {}}, // Poland - USA
    /* 49 */ {49, u":  1E - 2B"},
    /* 50 */ {50, u":  1A - 2F"},
    /* 51 */ {51, u":  1F - 2A"},
    /* 52 */ {52, u":  1B - 2E"},
    /* 53 */ {53, u":  1G - 2D"},
    /* 54 */ {54, u":  1C - 2H"},
    /* 55 */ {55, u":  1H - 2C"},
    /* 56 */ {56, u":  1D - 2G"},
    /* 57 */ {57, u":  50 - 54"},
    /* 58 */ {58, u":  49 - 53"},
    /* 59 */ {59, u":  52 - 56"},
    /* 60 */ {60, u":  51 - 55"},
    /* 61 */ {61, u":  58 - 59"},
    /* 62 */ {62, u":  57 - 60"},
    /* 63 */ {63, u":  2-61 - 2-62"},
    /* 64 */ {64, u":  1-61 - 1-62"},
}};

// The two sides of a match as the schedule names them: "France - Senegal" from the two labels,
// or for a knockout match with an undecided side (a label holding the placeholder) the entry's
// description ("50 - 54"), without the colon that starts it.
QString ScheduleSides(int match, const Tournament &tournament);

// One line of the schedule: the number field ("1:  " ... "64: "), the date text
// (short date, " (", weekday, ") ", short time) padded with blanks to 30 characters, then
// ":  side 1 - side 2" from the two labels, or for a knockout match with an undecided side
// (a label holding the placeholder) the entry's description.
QString ScheduleLine(int match, const Tournament &tournament, double timeZone, const lang::DateTimeForms &forms);

// The 64 lines, from the labels as they stand and the preference TimeZone.
QStringList ScheduleLines(const Tournament &tournament, const Preferences &preferences,
                          const lang::DateTimeForms &forms = lang::DateTimeForms());

// The schedule window's title (TitlePrefix and message 38) and close button (message 39).
QString ScheduleTitle(const lang::LanguageTexts &texts);
QString ScheduleCloseText(const lang::LanguageTexts &texts);

} // namespace pronosto::outputs
