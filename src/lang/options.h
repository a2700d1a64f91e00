// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/languagetables.h"
#include "lang/preferences.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

#include <array>

// The preferences dialog without its window: the time-zone list and the rules of FormShow,
// LangCBChange, FavCBChange, OK and Cancel. The dialog window calls these and shows the results.
namespace pronosto::lang {

class Translator;

// One entry of the time-zone list. shiftHours is the zone minus GMT+9; TimeZone (days) is
// shiftHours / 24, and `written` is how the results file writes it (15 significant digits).
struct TimeZoneEntry
{
    QStringView text;
    int zoneHours;
    int shiftHours;
    QStringView written;
    QStringView GMT;

    constexpr double TimeZone() const { return shiftHours / 24.0; }
};
inline constexpr int TimeZoneCount = 30;
inline constexpr std::array<TimeZoneEntry, TimeZoneCount> TimeZoneTable = {{
    {u"(GMT-12) Eniwetok, Kwajalein", -12, -21, u"-0.875", u"x35"},
    {u"(GMT-11) Midway Island, Samoa", -11, -20, u"-0.833333333333333", u"x35"},
    {u"(GMT-10) Hawaii", -10, -19, u"-0.791666666666667", u"x35"},
    {u"(GMT-9)  Alaska", -9, -18, u"-0.75", u"x35"},
    {u"(GMT-8)  USA & Canada (Pacific Time)", -8, -17, u"-0.708333333333333", u"x35"},
    {u"(GMT-7)  USA & Canada (Mountain Time)", -7, -16, u"-0.666666666666667", u"x35"},
    {u"(GMT-6)  Mexico City, USA & Canada (Central Time)", -6, -15, u"-0.625", u"x35"},
    {u"(GMT-5)  Bogota, Lima, USA & Canada (Eastern Time)", -5, -14, u"-0.583333333333333", u"x35"},
    {u"(GMT-4)  Caracas, La Paz, Santiago", -4, -13, u"-0.541666666666667", u"x35"},
    {u"(GMT-3)  Buenos Aires, Georgetown, Greenland", -3, -12, u"-0.5", u"x35"},
    {u"(GMT-2)  Mid-Atlantic", -2, -11, u"-0.458333333333333", u"x35"},
    {u"(GMT-1)  Azores, Cape Verde", -1, -10, u"-0.416666666666667", u"x35"},
    {u"(GMT-0)  London, Dublin, Lisbon, Casablanca", 0, -9, u"-0.375", u"x35"},
    {u"(GMT+1)  Amsterdam, Berlin, Rome, Stokholm, Vienna", 1, -8, u"-0.333333333333333", u"GMTP1A"},
    {u"(GMT+1)  Belgrade, Brussels, Budapest, Prague", 1, -8, u"-0.333333333333333", u"GMTP1B"},
    {u"(GMT+1)  Valencia, Copenhagen, Paris, Sarajevo", 1, -8, u"-0.333333333333333", u"GMTP1C"},
    {u"(GMT+1)  Warsaw, West Central Africa, Zagreb", 1, -8, u"-0.333333333333333", u"GMTP1D"},
    {u"(GMT+2)  Beirut, Bucharest, Istambul, Minsk", 2, -7, u"-0.291666666666667", u"GMTP2A"},
    {u"(GMT+2)  Athens, Cairo, Helsinki, Pretoria", 2, -7, u"-0.291666666666667", u"GMTP2B"},
    {u"(GMT+3)  Baghdad, Moscow, Nairobi, Riyadh", 3, -6, u"-0.25", u"x35"},
    {u"(GMT+4)  Abu Dhabi, Tbilissi", 4, -5, u"-0.208333333333333", u"x35"},
    {u"(GMT+5)  Islamabad, Karashi", 5, -4, u"-0.166666666666667", u"x35"},
    {u"(GMT+6)  Novosibirsk, Astana, Dhaka", 6, -3, u"-0.125", u"x35"},
    {u"(GMT+7)  Bangkok, Jakarta", 7, -2, u"-0.0833333333333333", u"x35"},
    {u"(GMT+8)  Beijing, Hong Kong, Perth, Singapore", 8, -1, u"-0.0416666666666667", u"x35"},
    {u"(GMT+9)  Osaka, Seoul, Tokyo", 9, 0, u"0", u"x35"},
    {u"(GMT+10) Brisbane, Guam, Melbourne, Sydney", 10, 1, u"0.0416666666666667", u"x35"},
    {u"(GMT+11) Solomon Island, New Caledonia", 11, 2, u"0.0833333333333333", u"x35"},
    {u"(GMT+12) Auckland, Fiji", 12, 3, u"0.125", u"x35"},
    {u"(GMT+13) Nukualofa", 13, 4, u"0.166666666666667", u"x35"},
}};
// The tag of every zone whose shift alone finds it again.
inline constexpr QStringView DefaultGMT = u"x35";

// The list entry that shows a stored TimeZone and GMT tag, or -1 for none. A tag of GMTP1A..D or
// GMTP2A..B selects entries 13..18; otherwise the entry comes from the shift, rounded to whole hours
// (-21..-7 hours give 0..14, -6..+4 give 19..29). Other values, including a TimeZone that is not a
// number, give -1.
int TimeZoneIndexFor(double timeZone, const QString &gmt);

// What the desktop says of the user: its language and its time zone, which a first run offers
// as the choices to confirm.
struct SystemSettings
{
    QLocale locale = QLocale::system();
    QTimeZone zone = QTimeZone::systemTimeZone();
    QDateTime at = QDateTime::currentDateTimeUtc();
};
// The language list's entry for a locale (0..2), or -1 when it speaks none of the three.
int LanguageIndexFor(const QLocale &locale);
// The time-zone list's entry for a zone: by its standard offset from UTC at `at` (summer time left
// aside, as the list's entries do), the GMT+1 and GMT+2 entries told apart by the city the zone is
// named after (the first of them otherwise); -1 when no entry has that offset.
int TimeZoneIndexForZone(const QTimeZone &zone, const QDateTime &at);

// The 33 texts of the favourite list (the "none" entry, then the team names by team index) in the
// language of a LangCB selection: 1 Spanish, 2 French, anything else (no selection too) English.
QStringList FavoriteListTexts(int languageSelection);

// The dialog's captions.
struct OptionsCaptions
{
    QString title;   // the form
    QString panel;   // OptionsPanel
    QString language; // LangLbl
    QString favorite; // FavLbl
    QString timeZone; // TimeZoneLbl
    QString ok;      // OKButton
    QString cancel;  // CancelButton
};
// The captions the dialog is built with (shown on a first run, before any language is applied).
OptionsCaptions BuiltInOptionsCaptions();

// What the dialog shows when it opens. A selection of -1 means none.
struct OptionsFormState
{
    OptionsCaptions captions;
    bool cancelEnabled = false;
    int languageSelection = -1;
    int favoriteSelection = -1;
    int timeZoneSelection = -1;
    QStringList favoriteTexts; // 33 entries
};

// The dialog's selections when OK is pressed; -1 means none.
struct OptionsSelection
{
    int language = -1;
    int favorite = -1;
    int timeZone = -1;
};

// One opening of the preferences dialog.
class OptionsDialogLogic
{
public:
    explicit OptionsDialogLogic(Translator &translator, const SystemSettings &system = SystemSettings());

    // FormShow: on a first run Cancel disabled, the desktop's language and time zone selected
    // where the lists have them, and the captions in that language (the built-in English ones
    // otherwise); the user confirms with OK. Otherwise
    // the current language's captions, Language, Favorite and the time zone selected (values that
    // match no entry give no selection) and the favourite list in the selected language.
    OptionsFormState FormShow() const;
    // LangCBChange: the favourite list's texts for the new language selection. When the list had a
    // selection, the dialog selects favoriteSelectionAfterLanguageChange() again afterwards.
    QStringList LangCBChange(int languageSelection) const;
    int favoriteSelectionAfterLanguageChange() const;
    // FavCBChange: a picked favourite takes effect in Favorite at once (-1, no selection, does nothing).
    void FavCBChange(int favoriteSelection);
    // OKButtonClick: returns the error text to show in an error box (the dialog then stays open), or
    // an empty text once the choices are stored and the language applied (the dialog then closes and
    // its opener runs SetFirstTimeGroups).
    QString OKButtonClick(const OptionsSelection &selection);
    // CancelButtonClick: leaves the preferences as they were when the dialog opened (a favourite
    // picked in the open dialog is undone).
    void CancelButtonClick();

private:
    Translator &m_translator;
    SystemSettings m_system;
    int m_favoriteAtShow;
};

} // namespace pronosto::lang
