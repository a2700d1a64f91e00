// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/elision.h"
#include "lang/translator.h"
#include "model/teams.h"
#include "model/tournament.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::lang;

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale France(QLocale::French, QLocale::France);

// A model, its preferences and a window-free record of everything the language puts on the window.
struct Fixture
{
    explicit Fixture(const QLocale &locale = UnitedStates)
        : translator(prefs, model, view, DateTimeForms(locale))
    {
    }
    void apply(int language, double timeZone = 0.0, int favorite = 0)
    {
        prefs.Language = language;
        prefs.TimeZone = timeZone;
        prefs.Favorite = favorite;
        translator.ApplyLanguage();
    }

    Preferences prefs;
    Tournament model;
    RecordingLanguageView view;
    Translator translator;
};

enum class Table { Message, Heading, HostCountry, VenueCity, Team };

QString tableText(Table table, int number, int column)
{
    const auto at = [](const auto &rows, int n) { return rows[static_cast<size_t>(n - 1)]; };
    switch (table) {
    case Table::Message: return at(MessageTable, number).text(column);
    case Table::Heading: return HeadingTable[static_cast<size_t>(number)].text(column);
    case Table::HostCountry: return at(HostCountryTable, number).text(column);
    case Table::VenueCity: return at(VenueCityTable, number).name.text(column);
    case Table::Team: return at(TeamNameTable, number).text(column);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Table)

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableRows_data();
    void tableRows();
    void exitQuestionLines_data();
    void exitQuestionLines();
    void teamNamesAreDistinct();
    void elisionBeforeEveryTeam();

    void labels_data();
    void labels();
    void fixtureLabelsAndTeamNames();
    void unknownLanguageBecomesEnglish();
    void menusAndHints();
    void favoriteName_data();
    void favoriteName();
    void applyIsIdempotent();
    void previousNames();

    void kickoffHints_data();
    void kickoffHints();
    void kickoffHintsOfOneMatchAreEqual();
    void unusableTimeZoneGivesNoTime();
    void kickoffHintsFollowZoneAndForms();
};

void TestLanguage::tableRows_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("message 2 es") << Table::Message << 2 << Spanish
                                  << u"¿Está seguro de que quieres borrar todos los resultados?"_s;
    QTest::newRow("message 2 fr") << Table::Message << 2 << French
                                  << u"Etes vous sûr de vouloir effacer tous les resultats?"_s;
    QTest::newRow("message 3 fr") << Table::Message << 3 << French << u"SVP, sélectionnez votre Langue"_s;
    // The same text, its access key moved off Options' p.
    QTest::newRow("message 11 fr") << Table::Message << 11 << French << u"&A propos"_s;
    QTest::newRow("message 16 es") << Table::Message << 16 << Spanish << u"Sitio Offcial de la &FIFA"_s;
    QTest::newRow("message 17 es") << Table::Message << 17 << Spanish << u"Copa &Mundial FIFA 2002 Corea/Japón"_s;
    QTest::newRow("message 18 en") << Table::Message << 18 << English << u"Official Footba&ll Federations Sites"_s;
    QTest::newRow("message 20 fr") << Table::Message << 20 << French << u"&Règlement"_s;
    QTest::newRow("message 22 es") << Table::Message << 22 << Spanish << u"Comité Organizador &Japónes"_s;
    QTest::newRow("message 27 es") << Table::Message << 27 << Spanish << u"Optiones"_s;
    QTest::newRow("message 35 fr") << Table::Message << 35 << French
                                   << u"Pour questions ou commentaires, envoyez un email à:"_s;
    QTest::newRow("message 37 fr") << Table::Message << 37 << French << u"FÉLICITATIONS"_s;
    QTest::newRow("message 42 fr") << Table::Message << 42 << French << u"Capacité"_s;
    QTest::newRow("message 44 en") << Table::Message << 44 << English << u"Stadiums"_s;
    QTest::newRow("heading played es") << Table::Heading << int(Heading::Played) << Spanish << u"J"_s;
    QTest::newRow("heading tied fr") << Table::Heading << int(Heading::Tied) << French << u"N"_s;
    QTest::newRow("heading goals for fr") << Table::Heading << int(Heading::GoalsFor) << French << u"BP"_s;
    QTest::newRow("heading difference es") << Table::Heading << int(Heading::Difference) << Spanish << u"Avr"_s;
    QTest::newRow("heading third fr") << Table::Heading << int(Heading::ThirdPlace) << French << u"3ème Place"_s;
    QTest::newRow("heading champion es") << Table::Heading << int(Heading::ChampionWord) << Spanish << u"Campeon"_s;
    QTest::newRow("host 1 fr") << Table::HostCountry << 1 << French << u"Corée du Sud"_s;
    QTest::newRow("host 2 es") << Table::HostCountry << 2 << Spanish << u"Japón"_s;
    QTest::newRow("venue 1 es") << Table::VenueCity << 1 << Spanish << u"Seúl (Corea)"_s;
    QTest::newRow("venue 3 es") << Table::VenueCity << 3 << Spanish << u"Taegu (Corea)"_s;
    QTest::newRow("venue 17 fr") << Table::VenueCity << 17 << French << u"Kobé (Japon)"_s;
    QTest::newRow("venue 20 en") << Table::VenueCity << 20 << English << u"Oita (Japan)"_s;
    QTest::newRow("team 9 fr") << Table::Team << 9 << French << u"Équateur"_s;
    QTest::newRow("team 13 fr") << Table::Team << 13 << French << u"Eire"_s;
    QTest::newRow("team 22 es") << Table::Team << 22 << Spanish << u"Arabia Saudí"_s;
    QTest::newRow("team 26 es") << Table::Team << 26 << Spanish << u"Corea"_s;
    QTest::newRow("team 29 es") << Table::Team << 29 << Spanish << u"Túnez"_s;
    QTest::newRow("team 32 es") << Table::Team << 32 << Spanish << u"EEUU"_s;
    QTest::newRow("team 32 fr") << Table::Team << 32 << French << u"États-Unis"_s;
}

void TestLanguage::tableRows()
{
    QFETCH(Table, table);
    QFETCH(int, number);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(tableText(table, number, language), expected);
}

void TestLanguage::exitQuestionLines_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("en") << English
                        << QStringList{u"Do you want to save the data before exiting?"_s, QString(),
                                       u"* If you answer 'Yes' all the data will be saved."_s,
                                       u"* If you answer 'No' all changes made since you last clicked "_s,
                                       u"  on 'Save' will be lost."_s,
                                       u"* If you answer 'Cancel' you will be returned to the application."_s};
    QTest::newRow("es") << Spanish
                        << QStringList{u"¿Quieres guardar los datos antes de salir?"_s, QString(),
                                       u"* Si contestas 'Sí' todos los datos serán grabados."_s,
                                       u"* Si contestas 'No' todos los cambios hechos desde que "_s,
                                       u"  pulsó 'Guardar' por última vez se perderán."_s,
                                       u"* Si contestas 'Cancelar' volverá a la aplicación."_s};
    QTest::newRow("fr") << French
                        << QStringList{u"Voulez-vous sauvegarder les données avant de quitter?"_s, QString(),
                                       u"* Si vous répondez 'Oui' toutes les données seront sauvegardées."_s,
                                       u"* Si vous répondez 'Non' toutes les modifications effectuées depuis "_s,
                                       u"  la dernière sauvegarde seront perdues."_s,
                                       u"* Si vous cliquez sur 'Annuler' vous retournerez à l'application"_s};
}

void TestLanguage::exitQuestionLines()
{
    QFETCH(int, language);
    QFETCH(QStringList, lines);
    const QString text = MessageTable[0].text(language);
    QVERIFY(!text.contains(u'\n'));
    QCOMPARE(text.split(u'\r'), lines);
}

void TestLanguage::teamNamesAreDistinct()
{
    // The model recognises a team by its name alone, and relabelling maps names across languages.
    for (int team = 1; team <= TeamCount; ++team)
        QCOMPARE(TeamNameTable[size_t(team - 1)].text(English), teams::englishName(team));
    for (int column = 0; column < LanguageCount; ++column) {
        QSet<QString> names;
        for (const Trilingual &name : TeamNameTable)
            names.insert(name.text(column));
        QCOMPARE(names.size(), TeamCount);
    }
    for (int a = 1; a <= TeamCount; ++a) {
        for (int b = 1; b <= TeamCount; ++b) {
            if (a == b)
                continue;
            const QString english = teams::englishName(b);
            QVERIFY(TeamNameTable[size_t(a - 1)].text(Spanish) != english);
            QVERIFY(TeamNameTable[size_t(a - 1)].text(French) != english);
        }
    }
}

// Every French team name after "de" and "le": elided before a vowel, "des" and "les" before the
// plural name, as it stands before a consonant; Spanish and English texts are left alone.
void TestLanguage::elisionBeforeEveryTeam()
{
    for (const Trilingual &team : TeamNameTable) {
        const QString fr = team.fr.toString();
        const QChar first = fr.front().decomposition().isEmpty() ? fr.front() : fr.front().decomposition().front();
        const bool vowel = QStringView(u"AEIOU").contains(first);
        const QString of = fr == u"États-Unis"_s ? u"des "_s : vowel ? u"d'"_s : u"de "_s;
        const QString the = fr == u"États-Unis"_s ? u"les "_s : vowel ? u"l'"_s : u"le "_s;
        QCOMPARE(withElision(u"buts de "_s + fr, French), u"buts "_s + of + fr);
        QCOMPARE(withElision(u"Le "_s + fr, French), (the.front().toUpper() + the.mid(1)) + fr);
        QCOMPARE(withElision(u"goles de "_s + team.es.toString(), Spanish), u"goles de "_s + team.es.toString());
    }
    // Only the words "de" and "le": not their ends in other words, nor a fixed phrase's consonant.
    QCOMPARE(withElision(u"Huitième de finale 1 : buts de Allemagne"_s, French),
             u"Huitième de finale 1 : buts d'Allemagne"_s);
    QCOMPARE(withElision(u"Aide Italie, garde Équateur"_s, French), u"Aide Italie, garde Équateur"_s);
    QCOMPARE(withElision(u"tirs au but de une équipe"_s, French), u"tirs au but d'une équipe"_s);
}

void TestLanguage::labels_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en group") << English << u"GroupALbl"_s << u"Group A"_s;
    QTest::newRow("es group") << Spanish << u"GroupHLbl"_s << u"Grupo H"_s;
    QTest::newRow("fr table") << French << u"GroupCStandLbl"_s << u"Groupe C"_s;
    QTest::newRow("en 1/8") << English << u"Final8Lbl"_s << u"1/8 Finals"_s;
    QTest::newRow("es 1/8") << Spanish << u"Final8Lbl"_s << u"1/8 Finales"_s;
    QTest::newRow("es 1/4") << Spanish << u"Final4Lbl"_s << u"1/4 Finales"_s;
    QTest::newRow("es 1/2") << Spanish << u"Final2Lbl"_s << u"1/2 Finales"_s;
    QTest::newRow("fr 1/2") << French << u"Final2Lbl"_s << u"1/2 Finales"_s;
    QTest::newRow("fr 1/8") << French << u"Final8Lbl"_s << u"1/8 Finales"_s;
    QTest::newRow("es third") << Spanish << u"ThirdLbl"_s << u"Tercer"_s;
    QTest::newRow("fr third") << French << u"ThirdLbl"_s << u"3ème Place"_s;
    QTest::newRow("fr final") << French << u"FinalLbl"_s << u"Finale"_s;
    QTest::newRow("es final") << Spanish << u"FinalLbl"_s << u"Final"_s;
    QTest::newRow("es champion") << Spanish << u"ChampionLbl"_s << u"Campeon"_s;
    QTest::newRow("en champion") << English << u"ChampionLbl"_s << u"Champion"_s;
    QTest::newRow("en difference") << English << u"GAPMLbl"_s << u"Dif"_s;
    QTest::newRow("es difference") << Spanish << u"GHPMLbl"_s << u"Avr"_s;
    QTest::newRow("fr difference") << French << u"GDPMLbl"_s << u"Dif"_s;
    QTest::newRow("fr tied") << French << u"GETLbl"_s << u"N"_s;
    QTest::newRow("es goals against") << Spanish << u"GBGALbl"_s << u"GC"_s;
    QTest::newRow("en points") << English << u"GGPtsLbl"_s << u"Pts"_s;
}

void TestLanguage::labels()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Fixture f;
    f.apply(language);
    QCOMPARE(f.view.text(name), expected);
}

void TestLanguage::fixtureLabelsAndTeamNames()
{
    Fixture f;
    f.apply(Spanish);
    QCOMPARE(f.view.windowTitle(), u"Pronosto - Corea/Japón"_s);
    QCOMPARE(f.model.TeamNames[0], QString());
    QCOMPARE(f.model.TeamNames[16], u"México"_s);
    QCOMPARE(f.model.fixtureLabel(0, 1, 1), u"Francia"_s);  // France - Senegal
    QCOMPARE(f.model.fixtureLabel(0, 1, 2), u"Senegal"_s);
    QCOMPARE(f.model.fixtureLabel(4, 3, 1), u"Alemania"_s); // Germany - Ireland
    QCOMPARE(f.model.fixtureLabel(4, 3, 2), u"Irlanda"_s);

    f.apply(French);
    QCOMPARE(f.model.fixtureLabel(7, 6, 2), u"Russie"_s);   // Belgium - Russia
    QCOMPARE(f.model.fixtureLabel(3, 2, 1), u"États-Unis"_s); // USA - Portugal
    QCOMPARE(f.view.windowTitle(), u"Pronosto - Corée du Sud/Japon"_s);
    QCOMPARE(f.translator.texts().TitlePrefix, u"Pronosto - "_s);
    QCOMPARE(f.translator.texts().message(1).count(u'\r'), 5);
    QCOMPARE(f.translator.texts().VenueCityNames[17], u"Kobé (Japon)"_s);
    QCOMPARE(f.translator.texts().HostCountryNames[1], u"Corée du Sud"_s);

    f.apply(English);
    QCOMPARE(f.view.windowTitle(), u"Pronosto - South Korea/Japan"_s);
    QCOMPARE(f.model.fixtureLabel(7, 6, 2), u"Russia"_s);
}

void TestLanguage::unknownLanguageBecomesEnglish()
{
    Fixture f;
    f.apply(French);
    f.apply(7);
    QCOMPARE(f.prefs.Language, English);
    QCOMPARE(f.view.text(u"Final8Lbl"_s), u"1/8 Finals"_s);
    QCOMPARE(f.view.text(u"File1"_s), u"&File"_s);
    QCOMPARE(f.model.fixtureLabel(4, 3, 1), u"Germany"_s);
    QCOMPARE(f.translator.texts().message(2), u"Are you sure you want to clear all the scores?"_s);
    // The view hears the language it now shows once each time, last: English, not 7.
    QCOMPARE(f.view.appliedLanguages(), (QList<int>{French, English}));
}

void TestLanguage::menusAndHints()
{
    Fixture f;
    f.apply(English);
    QCOMPARE(f.view.text(u"Clear1"_s), u"&Clear All"_s);
    QCOMPARE(f.view.text(u"WorldCup1"_s), u"2002 FIFA &World Cup Korea/Japan"_s);
    QCOMPARE(f.view.text(u"OKButton"_s), u"&Exit"_s);
    QCOMPARE(f.view.highlightCount(), 1);

    f.apply(French);
    QCOMPARE(f.view.text(u"Germany1"_s), u"Allemagne"_s);
    QCOMPARE(f.view.text(u"USA1"_s), u"États-Unis"_s);
    QCOMPARE(f.view.text(u"Kobe1"_s), u"Kobé"_s);
    QCOMPARE(f.view.text(u"Korea1"_s), u"Corée du Sud"_s);
    QCOMPARE(f.view.text(u"Rules1"_s), u"&Règlement"_s);
    QCOMPARE(f.view.text(u"SaveButton"_s), u"&Sauver"_s);
    QCOMPARE(f.view.hint(u"ThirdDelButton"_s), u"Effacer les resultats"_s);
    QCOMPARE(f.view.hint(u"ClearAllButton"_s), u"Effacer tous les resultats"_s);

    f.apply(Spanish);
    QCOMPARE(f.view.text(u"Korea1"_s), u"Corea"_s);
    QCOMPARE(f.view.text(u"Japan2"_s), u"Japón"_s);
    QCOMPARE(f.view.text(u"Seoul1"_s), u"Seúl"_s);
    QCOMPARE(f.view.text(u"Daegu1"_s), u"Taegu"_s);
    QCOMPARE(f.view.text(u"About1"_s), u"Acerca &de"_s);
    QCOMPARE(f.view.text(u"Clear1"_s), u"&Borrar"_s);
    QCOMPARE(f.view.hint(u"GroupHDelButton"_s), u"Borrar resultados"_s);
    QCOMPARE(f.view.highlightCount(), 3);
}

void TestLanguage::favoriteName_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("favorite");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << English << 0 << QString();
    QTest::newRow("Spain in French") << French << 27 << u"Espagne"_s;
    QTest::newRow("Cameroon in Spanish") << Spanish << 4 << u"Camerún"_s;
    QTest::newRow("USA in English") << English << 32 << u"USA"_s;
    QTest::newRow("above 32") << French << 40 << QString();
    QTest::newRow("negative") << French << -1 << QString();
}

void TestLanguage::favoriteName()
{
    QFETCH(int, language);
    QFETCH(int, favorite);
    QFETCH(QString, expected);
    Fixture f;
    f.apply(language, 0.0, favorite);
    QCOMPARE(f.translator.texts().FavoriteTeamName, expected);
    QCOMPARE(f.prefs.Favorite, favorite); // read, never corrected
}

void TestLanguage::applyIsIdempotent()
{
    Fixture f;
    f.apply(Spanish, -0.333333333333333, 3);
    const auto texts = f.view.texts();
    const auto hints = f.view.hints();
    const LanguageTexts tables = f.translator.texts();
    f.apply(Spanish, -0.333333333333333, 3);
    QCOMPARE(f.view.texts(), texts);
    QCOMPARE(f.view.hints(), hints);
    QCOMPARE(f.translator.texts().KickoffTexts, tables.KickoffTexts);
    QCOMPARE(f.translator.texts().MessageTexts, tables.MessageTexts);
}

void TestLanguage::previousNames()
{
    Fixture f;
    f.translator.SetPreviousNamesToEnglish();
    QCOMPARE(f.model.PreviousTeamNames[12], u"Germany"_s);
    f.apply(French);
    QCOMPARE(f.model.PreviousTeamNames[12], u"Germany"_s); // applying leaves them alone

    // The relabelling then turns the English names of the name slots into French ones.
    f.model.TeamRenamePending = true;
    f.model.SetFirstTimeGroups();
    QCOMPARE(f.model.knockoutName(Stage::Final8, 2, 2), u"Allemagne"_s); // initially "Germany"
    QCOMPARE(f.model.groupName(3, 3), u"Corée du Sud"_s);
    QCOMPARE(f.model.groupName(3, 4), u"États-Unis"_s); // USA, the last team index
    QCOMPARE(f.model.knockoutName(Stage::Final4, 1, 1), Placeholder);

    f.translator.SetPreviousNamesToCurrent();
    QCOMPARE(f.model.PreviousTeamNames[12], u"Allemagne"_s);
    QCOMPARE(f.model.PreviousTeamNames[32], u"États-Unis"_s);
    f.apply(Spanish);
    f.model.TeamRenamePending = true;
    f.model.SetFirstTimeGroups();
    QCOMPARE(f.model.knockoutName(Stage::Final8, 2, 2), u"Alemania"_s);
}

void TestLanguage::kickoffHints_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("timeZone");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    const QLocale c = QLocale::c();
    QTest::newRow("GMT+9") << UnitedStates << English << 0.0 << u"GA11Lbl"_s
                           << u"Seoul (South Korea)\rFriday,  5/31/02 8:30:00 PM"_s;
    QTest::newRow("GMT+9 fr") << France << English << 0.0 << u"GA12Lbl"_s
                              << u"Seoul (South Korea)\rvendredi,  31/05/2002 20:30:00"_s;
    QTest::newRow("GMT+9 system forms whatever the language")
        << UnitedStates << French << 0.0 << u"GA11Lbl"_s << u"Séoul (Corée du Sud)\rFriday,  5/31/02 8:30:00 PM"_s;
    QTest::newRow("GMT+1") << UnitedStates << English << -8.0 / 24 << u"GA11Lbl"_s
                           << u"Seoul (South Korea)\rFriday,  5/31/02 12:30:00 PM"_s;
    QTest::newRow("GMT+1 as stored") << France << Spanish << -0.333333333333333 << u"GA11Lbl"_s
                                     << u"Seúl (Corea)\rvendredi,  31/05/2002 12:30:00"_s;
    QTest::newRow("GMT-12") << UnitedStates << English << -21.0 / 24 << u"GA11Lbl"_s
                            << u"Seoul (South Korea)\rThursday,  5/30/02 11:30:00 PM"_s;
    QTest::newRow("GMT-12 fr") << France << French << -0.875 << u"GA12Lbl"_s
                               << u"Séoul (Corée du Sud)\rjeudi,  30/05/2002 23:30:00"_s;
    // 18:00 in Korea is midnight in Alaska: the time is left out.
    QTest::newRow("GMT-9 midnight") << UnitedStates << English << -0.75 << u"GA21Lbl"_s
                                    << u"Ulsan (South Korea)\rSaturday,  6/1/02"_s;
    QTest::newRow("GMT-9 midnight as stored") << France << English << -18.0 / 24 << u"GE42Lbl"_s
                                              << u"Saitama (Japan)\rjeudi,  06/06/2002"_s;
    QTest::newRow("GMT-9 not midnight") << UnitedStates << English << -0.75 << u"GA11Lbl"_s
                                        << u"Seoul (South Korea)\rFriday,  5/31/02 2:30:00 AM"_s;
    QTest::newRow("GMT+13 final") << UnitedStates << English << 0.166666666666667 << u"Final12Lbl"_s
                                  << u"Yokohama (Japan)\rMonday,  7/1/02"_s;
    QTest::newRow("GMT+13 third place") << UnitedStates << English << 4.0 / 24 << u"Third11Lbl"_s
                                        << u"Daegu (South Korea)\rSunday,  6/30/02"_s;
    // Two hours as stored for GMT+11 is a hair short of 2/24 of a day; rounded, not cut, it stays 22:30.
    QTest::newRow("GMT+11 as stored") << UnitedStates << English << 0.0833333333333333 << u"GA11Lbl"_s
                                      << u"Seoul (South Korea)\rFriday,  5/31/02 10:30:00 PM"_s;
    QTest::newRow("GMT+10 1/4 final") << UnitedStates << English << 0.0416666666666667 << u"Final432Lbl"_s
                                      << u"Gwangju (South Korea)\rSaturday,  6/22/02 4:30:00 PM"_s;
    // Qt's long time forms name the zone, sometimes in brackets; a kick-off time has none.
    QTest::newRow("GMT+9 es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << Spanish << 0.0 << u"GA11Lbl"_s
                                 << u"Seúl (Corea)\rviernes,  31/5/02 20:30:00"_s;
    QTest::newRow("C locale fixed forms") << c << English << 0.0 << u"GH11Lbl"_s
                                          << u"Saitama (Japan)\rTuesday,  04/06/2002 18:00:00"_s;
}

void TestLanguage::kickoffHints()
{
    QFETCH(QLocale, locale);
    QFETCH(int, language);
    QFETCH(double, timeZone);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    Fixture f(locale);
    f.apply(language, timeZone);
    QCOMPARE(f.view.hint(label), expected);
}

void TestLanguage::kickoffHintsOfOneMatchAreEqual()
{
    Fixture f;
    f.apply(French, -0.583333333333333);
    for (int row = 1; row <= KickoffCount; ++row) {
        const KickoffLabels labels = kickoffLabels(row);
        const QString hint = f.view.hint(slot::name(labels.side1));
        QVERIFY2(hint.endsWith(f.translator.texts().KickoffTexts[size_t(row)]), qPrintable(slot::name(labels.side1)));
        QVERIFY(!f.translator.texts().KickoffTexts[size_t(row)].isEmpty());
        QCOMPARE(f.view.hint(slot::name(labels.side2)), hint);
    }
    QCOMPARE(f.view.hints().size(), 2 * KickoffCount + GroupCount + StageCount + 1);
}

void TestLanguage::unusableTimeZoneGivesNoTime()
{
    // A results file may hold any number; the hints then name only the venue.
    for (const double timeZone : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -1.0e300, 2.0e8}) {
        Fixture f;
        f.apply(English, timeZone);
        QCOMPARE(f.view.hint(u"GA11Lbl"_s), u"Seoul (South Korea)\r"_s);
    }
    Fixture f;
    f.apply(English, 365.0); // far, but a date all the same
    QCOMPARE(f.view.hint(u"GA11Lbl"_s), u"Seoul (South Korea)\rSaturday,  5/31/03 8:30:00 PM"_s);
}

void TestLanguage::kickoffHintsFollowZoneAndForms()
{
    // One translator for the program's run: a new zone or new forms must not keep the texts made
    // for the ones before.
    Fixture f;
    f.apply(English, 0.0);
    QCOMPARE(f.view.hint(u"GA21Lbl"_s), u"Ulsan (South Korea)\rSaturday,  6/1/02 6:00:00 PM"_s);
    f.apply(English, -0.75);
    QCOMPARE(f.view.hint(u"GA21Lbl"_s), u"Ulsan (South Korea)\rSaturday,  6/1/02"_s);
    f.apply(French, -0.75);
    QCOMPARE(f.view.hint(u"GA21Lbl"_s), u"Ulsan (Corée du Sud)\rSaturday,  6/1/02"_s);
    f.translator.setDateTimeForms(DateTimeForms(France));
    f.apply(French, -0.75);
    QCOMPARE(f.view.hint(u"GA21Lbl"_s), u"Ulsan (Corée du Sud)\rsamedi,  01/06/2002"_s);
    f.apply(French, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(f.view.hint(u"GA21Lbl"_s), u"Ulsan (Corée du Sud)\r"_s);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
