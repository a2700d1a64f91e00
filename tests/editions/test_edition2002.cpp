// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 2002 edition file against the program's own tables of 2002: the file must describe the
// tournament the program has always played, fact for fact, and the model must play what it says.

#include "editions/edition.h"
#include "lang/kickoff.h"
#include "lang/languagetables.h"
#include "model/teams.h"
#include "outputs/schedule.h"
#include "venues/links.h"
#include "venues/venuetable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace pronosto;
using editions::Edition;
using editions::Side;

namespace {

constexpr int GroupRows = GroupCount * GroupMatchCount;

Edition edition2002()
{
    const editions::ReadResult read = editions::readEditionFile(u":/editions/2002.json"_s);
    if (!read.edition)
        qFatal("%s", qPrintable(read.error));
    return *read.edition;
}

QString englishName(const Edition &e, const QString &id)
{
    const editions::Team *team = e.team(id);
    return team ? team->name.en : u"(no team %1)"_s.arg(id);
}

// The program's 2002 tables as they stood before the model read them from the edition file, in
// team indexes (1 Argentina ... 32 USA, lang::TeamNameTable's order): the file must keep giving them.
constexpr int Listing[GroupCount][PlacesPerGroup] = {
    {11, 8, 23, 31}, {18, 24, 25, 27}, {3, 5, 6, 30}, {19, 20, 26, 32},
    {4, 12, 13, 22}, {1, 10, 17, 28}, {7, 9, 14, 16}, {2, 15, 21, 29},
};
constexpr int Fixtures[GroupCount][GroupMatchCount][2] = {
    {{11, 23}, {31, 8}, {8, 23}, {11, 31}, {8, 11}, {23, 31}},    // A
    {{18, 25}, {27, 24}, {27, 18}, {25, 24}, {25, 27}, {24, 18}}, // B
    {{3, 30}, {5, 6}, {3, 5}, {6, 30}, {6, 3}, {30, 5}},          // C
    {{26, 19}, {32, 20}, {26, 32}, {20, 19}, {20, 26}, {19, 32}}, // D
    {{13, 4}, {12, 22}, {12, 13}, {4, 22}, {22, 13}, {4, 12}},    // E
    {{1, 17}, {10, 28}, {28, 17}, {1, 10}, {28, 1}, {17, 10}},    // F
    {{7, 16}, {14, 9}, {14, 7}, {16, 9}, {16, 14}, {9, 7}},       // G
    {{15, 2}, {21, 29}, {21, 15}, {29, 2}, {29, 15}, {2, 21}},    // H
};
// Winner and runner-up places in the 1/8 finals, as (match, side).
constexpr teams::SeedPlace Winners[GroupCount] = {{2, 1}, {4, 1}, {6, 1}, {8, 1}, {1, 1}, {3, 1}, {5, 1}, {7, 1}};
constexpr teams::SeedPlace RunnersUp[GroupCount] = {{3, 2}, {1, 2}, {7, 2}, {5, 2}, {4, 2}, {2, 2}, {8, 2}, {6, 2}};
// Where each winner of the 1/8, 1/4 and 1/2 finals plays next.
constexpr teams::NextPlace Next[] = {
    {Stage::Final4, 2, 1}, {Stage::Final4, 1, 1}, {Stage::Final4, 4, 1}, {Stage::Final4, 3, 1},
    {Stage::Final4, 2, 2}, {Stage::Final4, 1, 2}, {Stage::Final4, 4, 2}, {Stage::Final4, 3, 2},
    {Stage::Final2, 2, 1}, {Stage::Final2, 1, 1}, {Stage::Final2, 1, 2}, {Stage::Final2, 2, 2},
    {Stage::Final, 1, 1},  {Stage::Final, 1, 2},
};

QString tableName(int team)
{
    return lang::TeamNameTable[static_cast<size_t>(team - 1)].en.toString();
}

// "Seúl (Corea)" -> "Seúl": the program's city names carry the host country after them.
QString cityOnly(QStringView text)
{
    return text.toString().remove(QRegularExpression(u" \\([^)]*\\)$"_s));
}

} // namespace

class TestEdition2002 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void teamsAndTheirNames();
    void groupsInListingOrder();
    void fixturesInTheOrderOfPlay();
    void kickoffsAndVenues();
    void bracket();
};

void TestEdition2002::teamsAndTheirNames()
{
    const Edition e = edition2002();
    QCOMPARE(e.teams.size(), TeamCount);
    for (int index = 1; index <= TeamCount; ++index) {
        const editions::Team &team = e.teams[index - 1];
        const lang::Trilingual &names = lang::TeamNameTable[static_cast<size_t>(index - 1)];
        QCOMPARE(team.name.en, names.en.toString());
        QCOMPARE(team.name.es, names.es.toString());
        QCOMPARE(team.name.fr, names.fr.toString());
        const QString address = links::linkForTag(index);
        QCOMPARE(team.federation, address == links::NoAddress ? QString() : address);
        QVERIFY2(QFile::exists(u":/pictures/menu/"_s + team.flag + u".png"_s), qPrintable(team.flag));
    }
}

void TestEdition2002::groupsInListingOrder()
{
    const Edition e = edition2002();
    QCOMPARE(e.groups.size(), GroupCount);
    for (int group = 0; group < GroupCount; ++group) {
        QCOMPARE(e.groups[group].letter, groupLetter(group));
        QStringList names;
        for (const QString &id : e.groups[group].teams)
            names << englishName(e, id);
        QStringList expected;
        for (int team : Listing[group])
            expected << tableName(team);
        QCOMPARE(names, expected);
        // The model plays what the file says.
        for (int place = 0; place < PlacesPerGroup; ++place) {
            QCOMPARE(teams::listing(group)[size_t(place)], Listing[group][place]);
            QCOMPARE(teams::englishName(Listing[group][place]), tableName(Listing[group][place]));
        }
    }
}

void TestEdition2002::fixturesInTheOrderOfPlay()
{
    const Edition e = edition2002();
    QCOMPARE(e.matches.size(), outputs::ScheduleCount);
    for (int number = 1; number <= outputs::ScheduleCount; ++number) {
        const int row = outputs::ScheduleTable[static_cast<size_t>(number - 1)].kickoffRow;
        const editions::Match &m = e.matches[number - 1];
        if (row > GroupRows) {
            QCOMPARE(m.group, QChar());
            continue;
        }
        const int group = (row - 1) / GroupMatchCount;
        const int match = (row - 1) % GroupMatchCount + 1;
        QCOMPARE(m.group, groupLetter(group));
        for (int side = 1; side <= 2; ++side) {
            QCOMPARE(englishName(e, m.sides[side - 1].team), tableName(Fixtures[group][match - 1][side - 1]));
            QCOMPARE(teams::fixtureTeam(group, match, side), Fixtures[group][match - 1][side - 1]);
        }
    }
}

void TestEdition2002::kickoffsAndVenues()
{
    const Edition e = edition2002();
    const QTimeZone seoul("Asia/Seoul");
    const QTimeZone tokyo("Asia/Tokyo");
    for (int number = 1; number <= outputs::ScheduleCount; ++number) {
        const int row = outputs::ScheduleTable[static_cast<size_t>(number - 1)].kickoffRow;
        const editions::Match &m = e.matches[number - 1];
        // The program keeps Korea/Japan time (GMT+9) as a zone-free time; the file keeps UTC.
        QCOMPARE(m.kickoff, lang::kickoffKoreaJapan(row).addSecs(-9 * 3600));

        const int venueNumber = lang::KickoffTable[static_cast<size_t>(row - 1)].venue;
        const lang::VenueCityRow &city = lang::VenueCityTable[static_cast<size_t>(venueNumber - 1)];
        const editions::Venue *venue = e.venue(m.venue);
        QVERIFY(venue);
        QCOMPARE(venue->city.en, cityOnly(city.name.en));
        QCOMPARE(venue->city.es, cityOnly(city.name.es));
        QCOMPARE(venue->city.fr, cityOnly(city.name.fr));
        const auto &table = venues::venueTable();
        const auto row2002 = std::find_if(table.begin(), table.end(), [&](const venues::Venue &v) {
            return city.menuItem == QLatin1StringView(v.menuItem);
        });
        QVERIFY(row2002 != table.end());
        QString stadium = QString::fromUtf16(row2002->stadium);
        stadium.chop(2); // the program's stadium text ends in ", " for the country after it
        QCOMPARE(venue->stadium.en, stadium);
        QCOMPARE(venue->timeZone, row2002->country == venues::KoreaCountry ? u"Asia/Seoul"_s : u"Asia/Tokyo"_s);
        QCOMPARE(u":/pictures/venues/"_s + venue->picture + u".png"_s, venues::venuePicturePath(*row2002));
        // Korea and Japan kept GMT+9 all through June 2002.
        const QTimeZone &zone = venue->timeZone == u"Asia/Seoul"_s ? seoul : tokyo;
        QCOMPARE(zone.offsetFromUtc(m.kickoff), 9 * 3600);
    }
}

void TestEdition2002::bracket()
{
    // The program's schedule names each knockout side as the file's rules do, with its own
    // spelling: "1E - 2B", "50 - 54" for winners, "2-61" for a loser, "1-61" for a winner.
    const Edition e = edition2002();
    for (int number = GroupRows + 1; number <= outputs::ScheduleCount; ++number) {
        const editions::Match &m = e.matches[number - 1];
        QStringList rules;
        for (const Side &side : m.sides) {
            switch (side.kind) {
            case Side::Kind::GroupPlace:
                rules << QString::number(side.place) + side.group;
                break;
            case Side::Kind::Winner:
                rules << (number >= 63 ? u"1-"_s : QString()) + QString::number(side.match);
                break;
            case Side::Kind::Loser:
                rules << u"2-"_s + QString::number(side.match);
                break;
            default:
                QFAIL("a knockout side of 2002 is a group place, a winner or a loser");
            }
        }
        const QStringView undecided = outputs::ScheduleTable[static_cast<size_t>(number - 1)].undecided;
        QCOMPARE(u":  "_s + rules.join(u" - "_s), undecided.toString());
    }
    // The 1/8 finals seeded as the group tables write them: the winner of a group on side 1.
    for (int group = 0; group < GroupCount; ++group) {
        const teams::SeedPlace winner = Winners[group];
        const teams::SeedPlace runnerUp = RunnersUp[group];
        QCOMPARE(e.matches[GroupRows + winner.match - 1].sides[winner.side - 1].text, u"1"_s + groupLetter(group));
        QCOMPARE(e.matches[GroupRows + runnerUp.match - 1].sides[runnerUp.side - 1].text,
                 u"2"_s + groupLetter(group));
        QCOMPARE(teams::seedWinner(group).match, winner.match);
        QCOMPARE(teams::seedWinner(group).side, winner.side);
        QCOMPARE(teams::seedRunnerUp(group).match, runnerUp.match);
        QCOMPARE(teams::seedRunnerUp(group).side, runnerUp.side);
    }
    // The tree the model plays, from the file.
    int k = 0;
    for (const Stage stage : {Stage::Final8, Stage::Final4, Stage::Final2}) {
        for (int match = 1; match <= matchCount(stage); ++match, ++k) {
            const teams::NextPlace next = teams::winnerPlace(stage, match);
            QCOMPARE(int(next.stage), int(Next[k].stage));
            QCOMPARE(next.match, Next[k].match);
            QCOMPARE(next.side, Next[k].side);
        }
    }
    QVERIFY(e.stage(e.matches[62].stage)->thirdPlace);
    // The program's ranking: no fair play, no ranking, no lots; teams still level keep their order.
    using editions::Criterion;
    QCOMPARE(e.tieBreaks, (QList<Criterion>{Criterion::Points, Criterion::GoalDifference, Criterion::GoalsFor,
                                            Criterion::HeadToHeadPoints, Criterion::HeadToHeadGoalDifference,
                                            Criterion::HeadToHeadGoalsFor}));
    QCOMPARE(e.tieBreakProcedure, editions::Procedure::Exchanges);
}

QTEST_GUILESS_MAIN(TestEdition2002)
#include "test_edition2002.moc"
