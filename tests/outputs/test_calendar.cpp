// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../persistence/harness.h"

#include "outputs/calendar.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::outputs;

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(PRONOSTO_TEST_DATA) + u'/' + name;
}

const QDateTime Created(QDate(2024, 3, 1), QTime(9, 15, 0), QTimeZone::utc());

// The content lines of a calendar, unfolded, and the events as maps of "NAME;PARAMS" to value.
struct Parsed
{
    QStringList lines;
    QList<QHash<QString, QString>> events;
};

Parsed parse(const QByteArray &bytes)
{
    Parsed p;
    QByteArray unfolded = bytes;
    unfolded.replace("\r\n ", "");
    for (const QByteArray &line : unfolded.split('\n')) {
        if (line.isEmpty())
            continue;
        p.lines << QString::fromUtf8(line.chopped(1)); // the CR
    }
    QHash<QString, QString> event;
    for (const QString &line : std::as_const(p.lines)) {
        if (line == u"BEGIN:VEVENT"_s) {
            event.clear();
        } else if (line == u"END:VEVENT"_s) {
            p.events << event;
        } else {
            const qsizetype colon = line.indexOf(u':');
            event.insert(line.left(colon), line.mid(colon + 1));
        }
    }
    return p;
}

QByteArray calendarOf(const QString &results)
{
    Harness h(dataFile(results));
    if (h.file.ReadAll() != ReadOutcome::Loaded)
        return {};
    h.translator.ApplyLanguage();
    return CalendarBytes(h.tournament, h.preferences, h.translator.texts(), h.view, Created);
}

} // namespace

class TestCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesText_data();
    void escapesText();
    void foldsAt75OctetsWithoutSplittingCharacters_data();
    void foldsAt75OctetsWithoutSplittingCharacters();
    void holdsTheMatchesInUtc();
    void namesTheMatchesInTheFilesLanguage_data();
    void namesTheMatchesInTheFilesLanguage();
    void halfFilledPenaltiesGiveNoShootOut_data();
    void halfFilledPenaltiesGiveNoShootOut();
};

void TestCalendar::escapesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << u"Seoul (South Korea)"_s << u"Seoul (South Korea)"_s;
    QTest::newRow("separators") << u"a,b;c"_s << u"a\\,b\\;c"_s;
    QTest::newRow("backslash first") << u"\\n is not a line break"_s << u"\\\\n is not a line break"_s;
    QTest::newRow("line breaks") << u"one\ntwo\r\nthree\rfour"_s << u"one\\ntwo\\nthree\\nfour"_s;
    QTest::newRow("colon stays") << u"Match 1: France"_s << u"Match 1: France"_s;
}

void TestCalendar::escapesText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(CalendarText(text), escaped);
}

void TestCalendar::foldsAt75OctetsWithoutSplittingCharacters_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("short") << u"SUMMARY:Match 1: France - Senegal"_s;
    QTest::newRow("exactly 75") << QString(75, u'x');
    QTest::newRow("76") << QString(76, u'x');
    QTest::newRow("long ASCII") << u"DESCRIPTION:"_s + QString(300, u'a');
    // A two-octet letter on the boundary of the first line, then of a continuation line.
    QTest::newRow("é across 75") << QString(74, u'a') + u"é"_s + QString(80, u'b');
    QTest::newRow("é across 149") << QString(148, u'a') + u"éé"_s + QString(10, u'b');
    QTest::newRow("three-octet letters") << QString(100, QChar(0x20AC)); // €
    QTest::newRow("four-octet letters") << QString::fromUcs4(std::u32string(60, U'\U0001F3C6').c_str());
}

void TestCalendar::foldsAt75OctetsWithoutSplittingCharacters()
{
    QFETCH(QString, line);
    const QByteArray folded = CalendarContentLine(line);
    QVERIFY(folded.endsWith("\r\n"));
    const QList<QByteArray> physical = folded.chopped(2).split('\n');
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QByteArray part = physical[i];
        if (i + 1 < physical.size()) {
            QVERIFY(part.endsWith('\r'));
            part.chop(1);
        }
        QVERIFY2(part.size() <= 75, part.constData());
        if (i > 0)
            QVERIFY(part.startsWith(' '));
        // Each line is valid UTF-8 on its own.
        const QByteArray text = i > 0 ? part.mid(1) : part;
        QCOMPARE(QString::fromUtf8(text).toUtf8(), text);
        QVERIFY(!QString::fromUtf8(text).contains(QChar::ReplacementCharacter));
    }
    QByteArray unfolded = folded;
    unfolded.replace("\r\n ", "");
    QCOMPARE(QString::fromUtf8(unfolded.chopped(2)), line);
    // Folding uses the room: a line of 76 octets or more makes a first line of 72 to 75.
    if (line.toUtf8().size() > 75)
        QVERIFY(physical.first().size() - 1 >= 72);
}

void TestCalendar::holdsTheMatchesInUtc()
{
    const QByteArray bytes = calendarOf(u"results_midtournament_en.ini"_s);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pronosto//Pronosto "));
    QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    const Parsed p = parse(bytes);
    QCOMPARE(p.events.size(), 64);

    const auto &first = p.events[0];
    QCOMPARE(first.value(u"UID"_s), u"match-1@"_s + CalendarApplicationId());
    QCOMPARE(first.value(u"DTSTAMP"_s), u"20240301T091500Z"_s);
    QCOMPARE(first.value(u"DTSTART"_s), u"20020531T113000Z"_s);
    QCOMPARE(first.value(u"DTEND"_s), u"20020531T133000Z"_s);
    // Match 2 in Niigata at 15:30 Korea/Japan time, the final at 20:00.
    QCOMPARE(p.events[1].value(u"DTSTART"_s), u"20020601T063000Z"_s);
    QCOMPARE(p.events[63].value(u"DTSTART"_s), u"20020630T110000Z"_s);
    QCOMPARE(p.events[63].value(u"DTEND"_s), u"20020630T130000Z"_s);
    QSet<QString> uids;
    for (const auto &event : p.events)
        uids.insert(event.value(u"UID"_s));
    QCOMPARE(uids.size(), 64);
}

void TestCalendar::namesTheMatchesInTheFilesLanguage_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("description");
    const QString en = u"results_midtournament_en.ini"_s;
    const QString fr = u"results_midtournament_fr.ini"_s;
    QTest::newRow("group match with its score")
        << en << 1 << u"SUMMARY;LANGUAGE=en:Match 1: France - Senegal"_s << u"Seoul (South Korea)"_s
        << u"Group A\\nFrance 0 - 1 Senegal"_s;
    QTest::newRow("another group") << en << 48 << u"SUMMARY;LANGUAGE=en:Match 48: Poland - USA"_s
                                   << u"Daejeon (South Korea)"_s << u"Group D\\nPoland 3 - 1 USA"_s;
    QTest::newRow("not played yet") << en << 59 << u"SUMMARY;LANGUAGE=en:Match 59: 52 - 56"_s
                                    << u"Gwangju (South Korea)"_s << u"1/4 Finals"_s;
    QTest::newRow("shoot-out") << en << 52 << u"SUMMARY;LANGUAGE=en:Match 52: Spain - Ireland"_s
                               << u"Suwon (South Korea)"_s << u"1/8 Finals\\nSpain 1 - 1 Ireland (pen. 3-2)"_s;
    QTest::newRow("undecided sides") << en << 61 << u"SUMMARY;LANGUAGE=en:Match 61: 58 - 59"_s
                                     << u"Seoul (South Korea)"_s << u"1/2 Finals"_s;
    QTest::newRow("French") << fr << 1 << u"SUMMARY;LANGUAGE=fr:Match 1: France - Sénégal"_s
                            << u"Séoul (Corée du Sud)"_s << u"Groupe A\\nFrance 0 - 1 Sénégal"_s;
    QTest::newRow("French shoot-out") << fr << 52 << u"SUMMARY;LANGUAGE=fr:Match 52: Espagne - Eire"_s
                                      << u"Suwon (Corée du Sud)"_s
                                      << u"1/8 Finales\\nEspagne 1 - 1 Eire (t.a.b. 3-2)"_s;
    QTest::newRow("French final") << fr << 64 << u"SUMMARY;LANGUAGE=fr:Match 64: 1-61 - 1-62"_s
                                  << u"Yokohama (Japon)"_s << u"Finale"_s;
}

void TestCalendar::namesTheMatchesInTheFilesLanguage()
{
    QFETCH(QString, results);
    QFETCH(int, match);
    QFETCH(QString, summary);
    QFETCH(QString, location);
    QFETCH(QString, description);
    const Parsed p = parse(calendarOf(results));
    QCOMPARE(p.events.size(), 64);
    const auto &event = p.events[match - 1];
    const QString language = summary.section(u'=', 1).left(2);
    QCOMPARE(summary.section(u':', 0, 0) + u':' + event.value(summary.section(u':', 0, 0)), summary);
    QCOMPARE(event.value(u"LOCATION;LANGUAGE="_s + language), location);
    QCOMPARE(event.value(u"DESCRIPTION;LANGUAGE="_s + language), description);
}

void TestCalendar::halfFilledPenaltiesGiveNoShootOut_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("emptied"); // the penalty box left empty: 1 Spain's, 2 Ireland's
    QTest::addColumn<QString>("description");
    const QString en = u"results_midtournament_en.ini"_s;
    const QString fr = u"results_midtournament_fr.ini"_s;
    QTest::newRow("only the first side's") << en << 2 << u"1/8 Finals\\nSpain 1 - 1 Ireland"_s;
    QTest::newRow("only the second side's") << en << 1 << u"1/8 Finals\\nSpain 1 - 1 Ireland"_s;
    QTest::newRow("French, only the first side's") << fr << 2 << u"1/8 Finales\\nEspagne 1 - 1 Eire"_s;
}

// Match 52, Spain 1-1 Ireland, with one penalty box of the shoot-out emptied: the draw is told,
// and no half a shoot-out ("pen. 3-").
void TestCalendar::halfFilledPenaltiesGiveNoShootOut()
{
    QFETCH(QString, results);
    QFETCH(int, emptied);
    QFETCH(QString, description);
    Harness h(dataFile(results));
    QCOMPARE(h.file.ReadAll(), ReadOutcome::Loaded);
    h.translator.ApplyLanguage();
    QCOMPARE(h.tournament.knockoutPenalty(Stage::Final8, 4, 1), u"3"_s);
    QCOMPARE(h.tournament.knockoutPenalty(Stage::Final8, 4, 2), u"2"_s);
    h.tournament.setKnockoutPenalty(Stage::Final8, 4, emptied, QString());
    const Parsed p = parse(CalendarBytes(h.tournament, h.preferences, h.translator.texts(), h.view, Created));
    QCOMPARE(p.events.size(), 64);
    const QString language = results.endsWith(u"_fr.ini"_s) ? u"fr"_s : u"en"_s;
    QCOMPARE(p.events[52 - 1].value(u"DESCRIPTION;LANGUAGE="_s + language), description);
}

QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
