// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputs/schedule.h"

#include "lang/translator.h"
#include "model/tournament.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::outputs;

namespace {

// Fixed locales keep the expected dates independent of the machine's own settings.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale France(QLocale::French, QLocale::France);

// Builds the expected line with the schedule's widths: 4 for the number and 30 for the date, so
// the rest starts at column 34. Longer texts are not cut, as leftJustified() only pads.
QString line(const QString &number, const QString &date, const QString &rest)
{
    return number.leftJustified(4) + date.leftJustified(30) + rest;
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void wholeListShape();
    void knockoutLinesShowTeamsOnceDecided();
    void languageChangesNamesNotDates();
    void longDateTextIsNotCut();
    void unusableTimeZone();
};

void TestSchedule::lines_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("timeZone");
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("expected");

    QTest::newRow("GMT+9 first") << UnitedStates << 0.0 << 1
                                 << line(u"1:"_s, u"5/31/02 (Friday) 8:30 PM"_s, u":  France - Senegal"_s);
    QTest::newRow("GMT+9 fr") << France << 0.0 << 2
                              << line(u"2:"_s, u"01/06/2002 (samedi) 15:30"_s, u":  Ireland - Cameroon"_s);
    QTest::newRow("GMT+9 two digits") << UnitedStates << 0.0 << 48
                                      << line(u"48:"_s, u"6/14/02 (Friday) 8:30 PM"_s, u":  Poland - USA"_s);
    // A third of a day is eight hours, so 8:30 PM becomes 12:30 PM.
    QTest::newRow("GMT+1") << UnitedStates << -0.333333333333333 << 1
                           << line(u"1:"_s, u"5/31/02 (Friday) 12:30 PM"_s, u":  France - Senegal"_s);
    // The same shift, computed instead of typed with 15 digits. The tiny difference between the
    // two values must not cost a minute.
    QTest::newRow("GMT+1 fr") << France << -8.0 / 24 << 1
                              << line(u"1:"_s, u"31/05/2002 (vendredi) 12:30"_s, u":  France - Senegal"_s);
    // 0.875 of a day is 21 hours: 20:30 on Friday goes back to 23:30 on Thursday, and the date
    // with it.
    QTest::newRow("GMT-12") << UnitedStates << -0.875 << 1
                            << line(u"1:"_s, u"5/30/02 (Thursday) 11:30 PM"_s, u":  France - Senegal"_s);
    // Midnight keeps its time in the schedule.
    QTest::newRow("GMT-9 midnight") << UnitedStates << -0.75 << 3
                                    << line(u"3:"_s, u"6/1/02 (Saturday) 12:00 AM"_s, u":  Uruguay - Denmark"_s);
    QTest::newRow("GMT-9 midnight fr") << France << -0.75 << 19
                                       << line(u"19:"_s, u"06/06/2002 (jeudi) 00:00"_s, u":  Cameroon - Saudi Arabia"_s);
    // Four hours after 20:00 on 30 June is midnight, so the final moves to the next day and month.
    QTest::newRow("GMT+13 final") << UnitedStates << 0.166666666666667 << 64
                                   << line(u"64:"_s, u"7/1/02 (Monday) 12:00 AM"_s, u":  1-61 - 1-62"_s);
    QTest::newRow("GMT+13 final fr") << France << 4.0 / 24 << 64
                                      << line(u"64:"_s, u"01/07/2002 (lundi) 00:00"_s, u":  1-61 - 1-62"_s);
    // The 1/8-final slots always name a team: their initial texts until the groups are played.
    QTest::newRow("1/8 final") << UnitedStates << 0.0 << 49
                               << line(u"49:"_s, u"6/15/02 (Saturday) 3:30 PM"_s, u":  Cameroon - Slovenia"_s);
    QTest::newRow("1/4 final undecided") << UnitedStates << 0.0 << 57
                                         << line(u"57:"_s, u"6/21/02 (Friday) 3:30 PM"_s, u":  50 - 54"_s);
    // The third place match refers to matches 61 and 62 as the final does, but with the prefix 2
    // instead of 1.
    QTest::newRow("third place undecided") << France << 0.0 << 63
                                           << line(u"63:"_s, u"29/06/2002 (samedi) 20:00"_s, u":  2-61 - 2-62"_s);
}

void TestSchedule::lines()
{
    QFETCH(QLocale, locale);
    QFETCH(double, timeZone);
    QFETCH(int, match);
    QFETCH(QString, expected);
    Tournament model;
    Preferences prefs;
    prefs.TimeZone = timeZone;
    const QStringList lines = ScheduleLines(model, prefs, lang::DateTimeForms(locale));
    // Match numbers start at 1 and list positions at 0.
    QCOMPARE(lines.at(match - 1), expected);
}

void TestSchedule::wholeListShape()
{
    Tournament model;
    const QStringList lines = ScheduleLines(model, Preferences(), lang::DateTimeForms(UnitedStates));
    QCOMPARE(lines.size(), ScheduleCount);
    for (int match = 1; match <= ScheduleCount; ++match) {
        const QString &text = lines.at(match - 1);
        QVERIFY(text.startsWith(QString(QString::number(match) + u':').leftJustified(4)));
        // A colon at column 34 on each line shows that number and date stayed within their 4 and
        // 30 characters.
        QCOMPARE(text.mid(34, 1), u":"_s);
    }
    // Index 56 is match 57. The quarter-final pairs do not follow the match order: 57 takes 50 and
    // 54, while 58 takes 49 and 53, so each one is spelled out.
    QCOMPARE(lines.at(56).mid(34), u":  50 - 54"_s);
    QCOMPARE(lines.at(57).mid(34), u":  49 - 53"_s);
    QCOMPARE(lines.at(58).mid(34), u":  52 - 56"_s);
    QCOMPARE(lines.at(59).mid(34), u":  51 - 55"_s);
    QCOMPARE(lines.at(60).mid(34), u":  58 - 59"_s);
    QCOMPARE(lines.at(61).mid(34), u":  57 - 60"_s);
    // Match 56 is still a 1/8 final and names teams, while the 13th and 47th are group matches.
    QCOMPARE(lines.at(55).mid(34), u":  Belgium - China"_s);
    QCOMPARE(lines.at(12).mid(34), u":  Japan - Belgium"_s);
    QCOMPARE(lines.at(46).mid(34), u":  Portugal - South Korea"_s);
}

// Slot 2 of the 1/8 finals is match 50 and slot 6 is match 54, the two that feed quarter-final 57.
void TestSchedule::knockoutLinesShowTeamsOnceDecided()
{
    Tournament model;
    const lang::DateTimeForms forms(UnitedStates);
    // Match 50 won: the 1/4 final 57 has one side only and keeps its description.
    model.setKnockoutScore(Stage::Final8, 2, 1, u"1"_s);
    model.setKnockoutScore(Stage::Final8, 2, 2, u"0"_s);
    // The model already knows one side, yet the line must not mix a team with a match number. It
    // changes only when both are known.
    QCOMPARE(model.knockoutName(Stage::Final4, 1, 1), u"Paraguay"_s);
    QCOMPARE(ScheduleLine(57, model, 0.0, forms).mid(34), u":  50 - 54"_s);
    // Match 54 won on penalties: both sides known.
    model.setKnockoutScore(Stage::Final8, 6, 1, u"2"_s);
    model.setKnockoutScore(Stage::Final8, 6, 2, u"2"_s);
    // The 2-2 draw decides nothing by itself. Penalties of 3 to 4 send the second side through,
    // which is why Denmark appears below.
    model.setKnockoutPenalty(Stage::Final8, 6, 1, u"3"_s);
    model.setKnockoutPenalty(Stage::Final8, 6, 2, u"4"_s);
    QCOMPARE(ScheduleLine(57, model, 0.0, forms),
             line(u"57:"_s, u"6/21/02 (Friday) 3:30 PM"_s, u":  Paraguay - Denmark"_s));
    // Match 62 waits for 57 and 60, which have no score, so it still shows their numbers.
    QCOMPARE(ScheduleLine(62, model, 0.0, forms).mid(34), u":  57 - 60"_s);
}

void TestSchedule::languageChangesNamesNotDates()
{
    Tournament model;
    Preferences prefs;
    lang::RecordingLanguageView view;
    // The translator is built before a language is chosen and picks up later changes to prefs, so
    // prefs, model and view have to live as long as it does.
    lang::Translator translator(prefs, model, view, lang::DateTimeForms(UnitedStates));
    prefs.Language = lang::Spanish;
    // Setting the preference alone does not rename the teams. This call has to come before the
    // lines are built.
    translator.ApplyLanguage();
    QCOMPARE(ScheduleTitle(translator.texts()), u"Pronosto - Calendario de Partidos"_s);
    QCOMPARE(ScheduleCloseText(translator.texts()), u"&Cerrar"_s);
    const QStringList lines = ScheduleLines(model, prefs, translator.dateTimeForms());
    // The team name is Spanish while the weekday stays English, because the date forms were made
    // from the United States locale.
    QCOMPARE(lines.at(0), line(u"1:"_s, u"5/31/02 (Friday) 8:30 PM"_s, u":  Francia - Senegal"_s));
    QCOMPARE(lines.at(15).mid(34), u":  EEUU - Portugal"_s);
    // Knockout slots are relabelled by the model, not by the language.
    QCOMPARE(lines.at(48).mid(34), u":  Cameroon - Slovenia"_s);

    prefs.Language = lang::French;
    // Switching straight from Spanish shows that names already translated once are replaced again.
    translator.ApplyLanguage();
    QCOMPARE(ScheduleTitle(translator.texts()), u"Pronosto - Calendrier des Matches"_s);
    QCOMPARE(ScheduleLines(model, prefs, translator.dateTimeForms()).at(0).mid(34), u":  France - Sénégal"_s);
}

void TestSchedule::longDateTextIsNotCut()
{
    // A date form longer than the field pushes the rest of the line along instead of being cut.
    Tournament model;
    const lang::DateTimeForms forms(UnitedStates, u"dddd, MMMM d, yyyy"_s, u"h:mm AP"_s, u"h:mm:ss AP"_s);
    // The date text has 44 characters where the field has 30, so no padding is added and the colon
    // moves from column 34 to 48.
    QCOMPARE(ScheduleLine(37, model, 0.0, forms),
             u"37: Wednesday, June 12, 2002 (Wednesday) 3:30 PM:  Sweden - Argentina"_s);
}

void TestSchedule::unusableTimeZone()
{
    Tournament model;
    Preferences prefs;
    // No kick-off can be computed from a shift that is not a number. The list must keep its full
    // length, and its first line must have 30 blanks for the date with the teams still in place.
    prefs.TimeZone = std::numeric_limits<double>::quiet_NaN();
    const QStringList lines = ScheduleLines(model, prefs, lang::DateTimeForms(UnitedStates));
    QCOMPARE(lines.size(), ScheduleCount);
    QCOMPARE(lines.at(0), line(u"1:"_s, QString(), u":  France - Senegal"_s));
}

// The schedule is plain text, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
