// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/options.h"
#include "lang/translator.h"
#include "model/tournament.h"

#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::lang;

namespace {

struct Fixture
{
    Fixture()
        : translator(prefs, model, view, DateTimeForms(QLocale(QLocale::English, QLocale::UnitedStates)))
    {
    }
    // The preferences of a results file that was saved before.
    void savedBefore(int language, int favorite, double timeZone, const QString &gmt)
    {
        prefs = {language, favorite, timeZone, gmt, false, ScoringScheme()};
        translator.SetPreviousNamesToEnglish();
        translator.ApplyLanguage();
    }

    Preferences prefs;
    Tournament model;
    RecordingLanguageView view;
    Translator translator;
};

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoneTable();
    void zoneSelection_data();
    void zoneSelection();
    void firstRunShow();
    void firstRunOffersTheDesktopsChoices_data();
    void firstRunOffersTheDesktopsChoices();
    void firstRunErrorsAreEnglish();
    void firstRunFrenchThenReopen();
    void favoriteListFollowsLanguage();
    void cancelKeepsEverything();
    void storedFavoriteOutOfRange();
    void okWithLanguageUnchanged();
    void errorsInCurrentLanguage();
};

void TestOptions::zoneTable()
{
    for (int i = 0; i < TimeZoneCount; ++i) {
        const TimeZoneEntry &zone = TimeZoneTable[size_t(i)];
        QCOMPARE(zone.shiftHours, zone.zoneHours - 9);
        // The value as the results file writes it, 15 significant digits.
        QCOMPARE(QString::number(zone.TimeZone(), 'g', 15), zone.written.toString());
        // Every entry is found again from what choosing it stores, and from its written form.
        QCOMPARE(TimeZoneIndexFor(zone.TimeZone(), zone.GMT.toString()), i);
        QCOMPARE(TimeZoneIndexFor(zone.written.toDouble(), zone.GMT.toString()), i);
        const QString sign = zone.zoneHours < 0 ? u"-"_s : u"+"_s;
        const QString offset = u"(GMT"_s % (zone.zoneHours == 0 ? u"-"_s : sign)
                               % QString::number(std::abs(zone.zoneHours)) % u')';
        QVERIFY(zone.text.startsWith(offset));
        QCOMPARE(zone.text.at(offset.size() + 1) == u' ', offset.size() == 7); // one-digit offsets: two blanks
    }
    QCOMPARE(TimeZoneTable[15].text, u"(GMT+1)  Valencia, Copenhagen, Paris, Sarajevo");
    QCOMPARE(TimeZoneTable[29].text, u"(GMT+13) Nukualofa");
}

void TestOptions::zoneSelection_data()
{
    QTest::addColumn<double>("timeZone");
    QTest::addColumn<QString>("gmt");
    QTest::addColumn<int>("index");
    QTest::newRow("GMT+9") << 0.0 << u"x35"_s << 25;
    QTest::newRow("GMT+13") << 4.0 / 24 << u"x35"_s << 29;
    QTest::newRow("GMT-12") << -0.875 << u"x35"_s << 0;
    QTest::newRow("GMT-0") << -0.375 << u"x35"_s << 12;
    QTest::newRow("GMT+3") << -0.25 << u"x35"_s << 19;
    QTest::newRow("GMT+1 by tag C") << -0.333333333333333 << u"GMTP1C"_s << 15;
    QTest::newRow("GMT+2 by tag B") << -0.291666666666667 << u"GMTP2B"_s << 18;
    QTest::newRow("tag wins over shift") << 0.0 << u"GMTP1A"_s << 13;
    QTest::newRow("GMT+1 without tag") << -8.0 / 24 << u"x35"_s << 13;
    QTest::newRow("GMT+2 without tag") << -7.0 / 24 << u"x35"_s << 14;
    QTest::newRow("near GMT+9") << 0.001 << u"x35"_s << 25;
    QTest::newRow("unknown tag") << -0.125 << u"GMTP9"_s << 22;
    QTest::newRow("a day ahead") << 1.0 << u"x35"_s << -1;
    QTest::newRow("GMT+14") << 5.0 / 24 << u"x35"_s << -1;
    QTest::newRow("GMT-13") << -22.0 / 24 << u"x35"_s << -1;
    QTest::newRow("huge") << 1.0e300 << u"x35"_s << -1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"x35"_s << -1;
}

void TestOptions::zoneSelection()
{
    QFETCH(double, timeZone);
    QFETCH(QString, gmt);
    QFETCH(int, index);
    QCOMPARE(TimeZoneIndexFor(timeZone, gmt), index);
}

void TestOptions::firstRunShow()
{
    Fixture f;
    // A desktop in none of the three languages and without a known zone.
    OptionsDialogLogic dialog(f.translator, SystemSettings{QLocale::c(), QTimeZone(), QDateTime::currentDateTimeUtc()});
    const OptionsFormState state = dialog.FormShow();
    QCOMPARE(state.captions.title, u"Pronosto - Options"_s);
    QCOMPARE(state.captions.panel, u"Options..."_s);
    QCOMPARE(state.captions.favorite, u"Your Favorite Team:"_s);
    QCOMPARE(state.captions.cancel, u"&Cancel"_s);
    QVERIFY(!state.cancelEnabled);
    QCOMPARE(state.languageSelection, -1);
    QCOMPARE(state.favoriteSelection, -1);
    QCOMPARE(state.timeZoneSelection, -1);
    QCOMPARE(state.favoriteTexts.size(), TeamCount + 1);
    QCOMPARE(state.favoriteTexts.first(), u"none"_s);
    QCOMPARE(state.favoriteTexts.last(), u"USA"_s);
}

void TestOptions::firstRunOffersTheDesktopsChoices_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("timeZone");
    QTest::addColumn<QString>("title");
    // In June: summer time is left aside, as the list's entries do.
    QTest::newRow("Spain") << u"es_ES"_s << "Europe/Madrid"_ba << 1 << 13 << u"Pronosto - Optiones"_s;
    QTest::newRow("France") << u"fr_FR"_s << "Europe/Paris"_ba << 2 << 15 << u"Pronosto - Options"_s;
    QTest::newRow("Belgium, French") << u"fr_BE"_s << "Europe/Brussels"_ba << 2 << 14 << u"Pronosto - Options"_s;
    QTest::newRow("Greece") << u"en_GB"_s << "Europe/Athens"_ba << 0 << 18 << u"Pronosto - Options"_s;
    QTest::newRow("Mexico") << u"es_MX"_s << "America/Mexico_City"_ba << 1 << 6 << u"Pronosto - Optiones"_s;
    QTest::newRow("United States") << u"en_US"_s << "America/New_York"_ba << 0 << 7 << u"Pronosto - Options"_s;
    QTest::newRow("Germany") << u"de_DE"_s << "Europe/Berlin"_ba << -1 << 13 << u"Pronosto - Options"_s;
    QTest::newRow("Japan") << u"ja_JP"_s << "Asia/Tokyo"_ba << -1 << 25 << u"Pronosto - Options"_s;
    QTest::newRow("India: half an hour") << u"en_IN"_s << "Asia/Kolkata"_ba << 0 << -1 << u"Pronosto - Options"_s;
}

// A first run offers the desktop's language and time zone where the lists have them, its captions
// in that language; nothing is stored until OK.
void TestOptions::firstRunOffersTheDesktopsChoices()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, zone);
    QFETCH(int, language);
    QFETCH(int, timeZone);
    QFETCH(QString, title);
    const QTimeZone tz(zone);
    if (!tz.isValid())
        QSKIP("no time zone data on this machine");
    Fixture f;
    const QDateTime june(QDate(2024, 6, 15), QTime(12, 0), QTimeZone::utc());
    OptionsDialogLogic dialog(f.translator, SystemSettings{QLocale(locale), tz, june});
    const OptionsFormState state = dialog.FormShow();
    QCOMPARE(state.languageSelection, language);
    QCOMPARE(state.timeZoneSelection, timeZone);
    QCOMPARE(state.favoriteSelection, -1);
    QVERIFY(!state.cancelEnabled);
    QCOMPARE(state.captions.title, title);
    QCOMPARE(state.favoriteTexts.first(), NoFavoriteTable.text(std::max(language, 0)));
    QVERIFY(f.prefs.FirstTime);
    QCOMPARE(f.view.highlightCount(), 0); // nothing applied before OK
}

void TestOptions::firstRunErrorsAreEnglish()
{
    Fixture f;
    OptionsDialogLogic dialog(f.translator);
    QCOMPARE(dialog.OKButtonClick({-1, -1, 15}), u"Please select a default Language first"_s);
    QCOMPARE(dialog.OKButtonClick({2, 3, -1}), u"Please select a default Time Zone first"_s);
    QVERIFY(f.prefs.FirstTime);
    QVERIFY(!f.model.TeamRenamePending);
    QCOMPARE(f.view.highlightCount(), 0); // nothing applied
}

void TestOptions::firstRunFrenchThenReopen()
{
    Fixture f;
    {
        OptionsDialogLogic dialog(f.translator);
        dialog.FormShow();
        QCOMPARE(dialog.OKButtonClick({2, -1, 15}), QString());
    }
    QCOMPARE(f.prefs.Language, French);
    QCOMPARE(f.prefs.TimeZone, -8.0 / 24);
    QCOMPARE(QString::number(f.prefs.TimeZone, 'g', 15), u"-0.333333333333333"_s);
    QCOMPARE(f.prefs.GMT, u"GMTP1C"_s);
    QCOMPARE(f.prefs.Favorite, 0);
    QVERIFY(!f.prefs.FirstTime);
    QVERIFY(f.model.TeamRenamePending);
    QCOMPARE(f.model.PreviousTeamNames[12], u"Germany"_s);
    QCOMPARE(f.view.text(u"File1"_s), u"&Fichier"_s);
    QCOMPARE(f.view.hint(u"GA11Lbl"_s), u"Séoul (Corée du Sud)\rFriday,  5/31/02 12:30:00 PM"_s);

    // The opener relabels the name slots after the dialog closed.
    f.model.SetFirstTimeGroups();
    QCOMPARE(f.model.groupName(4, 2), u"Allemagne"_s);

    OptionsDialogLogic reopened(f.translator);
    const OptionsFormState state = reopened.FormShow();
    QCOMPARE(state.captions.title, u"Pronosto - Options"_s);
    QCOMPARE(state.captions.language, u"Votre Langue:"_s);
    QCOMPARE(state.captions.timeZone, u"Votre fuseau horaire:"_s);
    QCOMPARE(state.captions.cancel, u"&Annuler"_s);
    QVERIFY(state.cancelEnabled);
    QCOMPARE(state.languageSelection, French);
    QCOMPARE(state.favoriteSelection, 0);
    QCOMPARE(state.favoriteTexts.first(), u"aucune"_s);
    QCOMPARE(state.favoriteTexts.at(9), u"Équateur"_s);
    QCOMPARE(state.timeZoneSelection, 15);
}

void TestOptions::favoriteListFollowsLanguage()
{
    Fixture f;
    f.savedBefore(English, 3, 0.0, u"x35"_s);
    OptionsDialogLogic dialog(f.translator);
    const OptionsFormState state = dialog.FormShow();
    QCOMPARE(state.favoriteSelection, 3);
    QCOMPARE(state.timeZoneSelection, 25);
    QCOMPARE(state.captions.title, u"Pronosto - Options"_s);

    dialog.FavCBChange(27);
    QCOMPARE(f.prefs.Favorite, 27);
    const QStringList spanish = dialog.LangCBChange(Spanish);
    QCOMPARE(spanish.first(), u"ninguno"_s);
    QCOMPARE(spanish.at(27), u"España"_s);
    QCOMPARE(dialog.favoriteSelectionAfterLanguageChange(), 27);
    QCOMPARE(dialog.LangCBChange(-1).at(27), u"Spain"_s);

    QCOMPARE(dialog.OKButtonClick({Spanish, 27, 26}), QString());
    QCOMPARE(f.prefs.Favorite, 27);
    QCOMPARE(f.prefs.GMT, u"x35"_s);
    QCOMPARE(f.prefs.TimeZone, 1.0 / 24);
    QCOMPARE(f.translator.texts().FavoriteTeamName, u"España"_s);
    QCOMPARE(f.model.PreviousTeamNames[27], u"Spain"_s); // the names shown before, to relabel from
}

void TestOptions::cancelKeepsEverything()
{
    Fixture f;
    f.savedBefore(French, 5, -0.291666666666667, u"GMTP2B"_s);
    const Preferences before = f.prefs;
    OptionsDialogLogic dialog(f.translator);
    dialog.FormShow();
    dialog.LangCBChange(Spanish);
    dialog.FavCBChange(11);
    dialog.CancelButtonClick();
    QCOMPARE(f.prefs.Favorite, before.Favorite);
    QCOMPARE(f.prefs.Language, before.Language);
    QCOMPARE(f.prefs.TimeZone, before.TimeZone);
    QCOMPARE(f.prefs.GMT, before.GMT);
    QVERIFY(!f.model.TeamRenamePending);
    QCOMPARE(f.view.highlightCount(), 1);
}

void TestOptions::storedFavoriteOutOfRange()
{
    Fixture f;
    f.savedBefore(English, 40, 0.5, u"x35"_s);
    OptionsDialogLogic dialog(f.translator);
    const OptionsFormState state = dialog.FormShow();
    QCOMPARE(state.favoriteSelection, -1);
    QCOMPARE(state.timeZoneSelection, -1);
    QCOMPARE(dialog.OKButtonClick({English, -1, -1}), u"Please select a default Time Zone first"_s);
    QCOMPARE(dialog.OKButtonClick({English, -1, 0}), QString());
    QCOMPARE(f.prefs.Favorite, 0);
    QCOMPARE(f.prefs.TimeZone, -0.875);
}

void TestOptions::okWithLanguageUnchanged()
{
    Fixture f;
    f.savedBefore(Spanish, 0, 0.0, u"x35"_s);
    f.model.TeamRenamePending = true;
    f.model.SetFirstTimeGroups();
    const QString leader = f.model.groupName(0, 1);
    QCOMPARE(leader, u"Francia"_s);

    OptionsDialogLogic dialog(f.translator);
    dialog.FormShow();
    QCOMPARE(dialog.OKButtonClick({Spanish, 0, 25}), QString());
    QCOMPARE(f.model.PreviousTeamNames, f.model.TeamNames);
    f.model.SetFirstTimeGroups();
    QCOMPARE(f.model.groupName(0, 1), leader);
}

void TestOptions::errorsInCurrentLanguage()
{
    Fixture f;
    f.savedBefore(Spanish, 0, 0.0, u"x35"_s);
    OptionsDialogLogic dialog(f.translator);
    QCOMPARE(dialog.OKButtonClick({Spanish, 0, -1}), u"Por favor seleccione una zona horaria"_s);
    QCOMPARE(dialog.OKButtonClick({-1, 0, 3}), u"Por favor seleccione un idioma"_s);
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
