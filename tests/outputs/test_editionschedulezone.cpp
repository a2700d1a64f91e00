// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The zone an edition's kick-offs are shown in: the results file's KickoffZone, what it resolves to,
// the list the Options dialog offers, and the schedule's lines in a zone, summer time included.

#include "../support/editions.h"

#include "lang/editionzones.h"
#include "model/editiontournament.h"
#include "outputs/editionschedule.h"
#include "persistence/editionresults.h"
#include "persistence/inidocument.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

// Callers keep this reference, and a tournament is built on it, so the edition behind it has to
// outlive each test.
const editions::Edition &edition2026()
{
    return pronosto::testing::shippedEdition(2026);
}

// Schedule lines are padded into columns. Collapsing each run of blanks to one and closing the gap
// before a colon lets the rows below spell lines as plain words, so column widths are not checked
// here.
QString words(const QString &line)
{
    return line.simplified().replace(u" :"_s, u":"_s);
}

// A fixed moment keeps the expected offsets stable: a zone's offset depends on the date, and the
// current time would make the texts change with the season.
const QDateTime June2026(QDate(2026, 6, 11), QTime(12, 0), QTimeZone::utc());

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// its namesake, which then runs once per row.
class TestEditionScheduleZone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void preferenceIsWrittenOnlyWhenChosen();
    void preferenceComesBack_data();
    void preferenceComesBack();
    void preferenceNamesAZone_data();
    void preferenceNamesAZone();
    void listOffersTheSystemTheVenuesThenEveryZoneWestFirst();
    void scheduleInAZone_data();
    void scheduleInAZone();
};

// A file whose user chose nothing is written as before, and reads as the system's zone.
void TestEditionScheduleZone::preferenceIsWrittenOnlyWhenChosen()
{
    // One default box per match. The same boxes go into both files, so any difference between them
    // comes from the preferences alone.
    const EditionBoxes none(size_t(edition2026().matches.size()));
    const QByteArray content = results::editionFileContent(edition2026(), none, {});
    QVERIFY(!content.contains("KickoffZone"));
    // FirstTime directly followed by Edition shows that no empty key or blank line is left where
    // the zone would stand.
    QVERIFY(content.contains("FirstTime=0\nEdition=2026\n[GROUP A]\n"));
    IniDocument ini;
    ini.load(content);
    // QString() equals both a null and an empty string, so the check is only that no zone comes
    // out.
    QCOMPARE(results::editionPreferences(ini).kickoffZone, QString());

    results::EditionPreferences chosen;
    chosen.kickoffZone = u"America/Argentina/Buenos_Aires"_s;
    const QByteArray written = results::editionFileContent(edition2026(), none, chosen);
    // Among the preferences, Edition still last of them.
    QVERIFY(written.contains("FirstTime=0\nKickoffZone=America/Argentina/Buenos_Aires\nEdition=2026\n[GROUP A]\n"));
}

// Each row holds raw file bytes, newline included, and the preference they must give.
void TestEditionScheduleZone::preferenceComesBack_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("read");
    QTest::newRow("a zone") << QByteArray("KickoffZone=Asia/Kolkata\n") << u"Asia/Kolkata"_s;
    QTest::newRow("the venues") << QByteArray("KickoffZone=venue\n") << u"venue"_s;
    QTest::newRow("blanks around") << QByteArray("KickoffZone= Europe/Paris \n") << u"Europe/Paris"_s;
    // Another computer may know it: kept, and written back.
    QTest::newRow("unknown here") << QByteArray("KickoffZone=Mars/Olympus_Mons\n") << u"Mars/Olympus_Mons"_s;
    // A key without a value reads the same as a missing key: nothing chosen.
    QTest::newRow("empty") << QByteArray("KickoffZone=\n") << QString();
    // Neither of these other keys stands in for KickoffZone, so the preference stays empty.
    QTest::newRow("2002's keys only") << QByteArray("TimeZone=-0.333333333333333\nGMT=GMTP1C\n") << QString();
}

// A round trip: the text is parsed into preferences, these are written to a new file, and that
// file must parse to the same zone.
void TestEditionScheduleZone::preferenceComesBack()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, read);
    IniDocument ini;
    // The row's bytes end in their own newline, so they can be spliced in as one line or, for the
    // 2002 keys, as two.
    ini.load("[PREFERENCES]\nLanguage=2\nFavorite=5\n" + line + "FirstTime=0\nEdition=2026\n");
    const results::EditionPreferences p = results::editionPreferences(ini);
    QCOMPARE(p.kickoffZone, read);
    // Favorite stands just before the spliced text and must still be read, whatever the zone line
    // holds.
    QCOMPARE(p.favorite, 5);
    IniDocument again;
    // The second file is made from p alone, so a zone lost while reading could not reappear here.
    again.load(results::editionFileContent(edition2026(), EditionBoxes(size_t(edition2026().matches.size())), p));
    QCOMPARE(results::editionPreferences(again).kickoffZone, read);
}

void TestEditionScheduleZone::preferenceNamesAZone_data()
{
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QString>("zone"); // empty: each venue's own
    QTest::newRow("none chosen: the system's") << QString() << u"Pacific/Auckland"_s;
    QTest::newRow("a zone") << u"Asia/Tokyo"_s << u"Asia/Tokyo"_s;
    QTest::newRow("the venues") << u"venue"_s << QString();
    // QTimeZone would take it as a POSIX rule named "Mars".
    QTest::newRow("unknown here: the system's") << u"Mars/Olympus_Mons"_s << u"Pacific/Auckland"_s;
}

// An empty optional is the answer for "each venue's own", which is why the expected zone is empty
// in that row.
void TestEditionScheduleZone::preferenceNamesAZone()
{
    QFETCH(QString, preference);
    QFETCH(QString, zone);
    // The second argument takes the place of the system's zone, so the fallback rows give Auckland
    // on whatever machine runs the test.
    const std::optional<QTimeZone> got = lang::kickoffZone(preference, QTimeZone("Pacific/Auckland"));
    QCOMPARE(got.has_value(), !zone.isEmpty());
    // For the venues there is no zone to dereference, and that row is finished with the check
    // above.
    if (got)
        QCOMPARE(QString::fromUtf8(got->id()), zone);
}

// The first two entries have fixed places. From index 2 on come the zones, checked for order,
// duplicates and completeness.
void TestEditionScheduleZone::listOffersTheSystemTheVenuesThenEveryZoneWestFirst()
{
    const QList<lang::KickoffZoneChoice> choices = lang::kickoffZoneChoices(0, June2026, QTimeZone("Europe/Madrid"));
    // The value is what the preference stores, so the system's entry has the empty value that
    // means nothing was chosen.
    QCOMPARE(choices[0].value, QString());
    QCOMPARE(choices[0].text, u"This computer's time zone: (UTC+02:00) Europe/Madrid, Central European Summer Time"_s);
    QCOMPARE(choices[1].value, u"venue"_s);
    QCOMPARE(choices[1].text, u"Each venue's local time"_s);
    QSet<QString> values;
    // Starting from the lowest int lets the first zone pass whatever its offset, even a negative
    // one.
    int previousOffset = std::numeric_limits<int>::min();
    for (qsizetype i = 2; i < choices.size(); ++i) {
        const QTimeZone zone(choices[i].value.toUtf8());
        QVERIFY2(QTimeZone::isTimeZoneIdAvailable(choices[i].value.toUtf8()), qPrintable(choices[i].value));
        const int offset = zone.offsetFromUtc(June2026);
        // Equal offsets are allowed, as many zones share one. New York at -14400 seconds has to
        // come before Kolkata at 19800.
        QVERIFY2(offset >= previousOffset, qPrintable(choices[i].text));
        previousOffset = offset;
        QVERIFY(!values.contains(choices[i].value));
        values << choices[i].value;
    }
    // The loop above showed that each listed id is available and unique; this one shows that none
    // is left out, so the two sets are equal.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        QVERIFY2(values.contains(QString::fromUtf8(id)), id.constData());
    // The offset of the moment given (summer time in June), the id as a person writes it, the name
    // in the language.
    const auto text = [](const QList<lang::KickoffZoneChoice> &list, const QString &value) {
        for (const lang::KickoffZoneChoice &c : list)
            if (c.value == value)
                return c.text;
        // A value not in the list gives an empty text, which fails the comparison with the
        // expected words.
        return QString();
    };
    QCOMPARE(text(choices, u"America/New_York"_s), u"(UTC-04:00) America/New York, Eastern Daylight Time"_s);
    QCOMPARE(text(choices, u"Asia/Kolkata"_s), u"(UTC+05:30) Asia/Kolkata, India Standard Time"_s);
    // In January New York is on standard time, so the same id shows UTC-05:00 instead of June's
    // UTC-04:00.
    const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
    QCOMPARE(text(lang::kickoffZoneChoices(2, january), u"America/New_York"_s),
             u"(UTC-05:00) America/New York, heure normale de l’Est nord-américain"_s);
    QCOMPARE(text(lang::kickoffZoneChoices(1, June2026), u"venue"_s), u"La hora local de cada sede"_s);
}

// The index counts from 0, so match 104 is index 103. In Los Angeles, at UTC-7 in July, the
// final's 19:00 UTC becomes 12:00 on the same day.
void TestEditionScheduleZone::scheduleInAZone_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    // Match 1 kicks off at 19:00 UTC on 11 June 2026 in Mexico City (UTC-6).
    QTest::newRow("venue") << u"venue"_s << 0 << u"1: 11/06/2026 (Thursday) 13:00 Mexico City: Mexico - South Africa"_s;
    QTest::newRow("summer time")
        << u"Europe/Madrid"_s << 0 << u"1: 11/06/2026 (Thursday) 21:00 Mexico City: Mexico - South Africa"_s;
    // 19:00 plus nine hours is 28:00, that is 04:00 on the 12th: the date and the weekday have to
    // move along with the time.
    QTest::newRow("the next day") << u"Asia/Tokyo"_s << 0
                                  << u"1: 12/06/2026 (Friday) 04:00 Mexico City: Mexico - South Africa"_s;
    // 19:00 plus 5:30 is 24:30, which gives 00:30 on the next day. An offset cut to whole hours
    // would show 00:00.
    QTest::newRow("half hours") << u"Asia/Kolkata"_s << 0
                                << u"1: 12/06/2026 (Friday) 00:30 Mexico City: Mexico - South Africa"_s;
    // The final, 19:00 UTC on 19 July in New York/New Jersey.
    QTest::newRow("final, west") << u"America/Los_Angeles"_s << 103
                                 << u"104: 19/07/2026 (Sunday) 12:00 New York/New Jersey: Winner Match 101 - "
                                    u"Winner Match 102"_s;
}

// The zone passes through kickoffZone as a stored preference would, so "venue" reaches the
// schedule as an empty optional. The C locale keeps the machine's settings out of the result.
void TestEditionScheduleZone::scheduleInAZone()
{
    QFETCH(QString, zone);
    QFETCH(int, index);
    QFETCH(QString, line);
    EditionTournament t(edition2026());
    const QStringList lines =
        outputs::EditionScheduleLines(t, 0, lang::DateTimeForms(QLocale::c()), lang::kickoffZone(zone));
    QCOMPARE(words(lines[index]), line);
}

// No window is needed, so a core application is enough. The moc include that follows is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEditionScheduleZone)
#include "test_editionschedulezone.moc"
