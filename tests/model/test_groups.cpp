// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modelfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;

namespace {
constexpr int A = 0;
}

class TestGroups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tieBreaks_data();
    void tieBreaks();
    void noResultKeepsListingOrder();
    void table_data();
    void table();
    void addAPlusToDiff_data();
    void addAPlusToDiff();
    void exchangeOrderIsNotStable();
    void seedingChangeEmptiesFinal8SideOneFirst();
    void recomputingWithoutChangeEmptiesNothing();
    void notAnInteger_data();
    void notAnInteger();
    void stopShowsTheMatchesCountedBefore();
    void flagsClearedAfterRanking();
};

void TestGroups::tieBreaks_data()
{
    // Group A: France, Denmark, Senegal, Uruguay. Matches: FRA-SEN, URU-DEN, DEN-SEN, FRA-URU, DEN-FRA, SEN-URU.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("table");
    QTest::newRow("two ties on different points")
        << QStringList{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s}
        << QStringList{u"Senegal"_s, u"Denmark"_s, u"Uruguay"_s, u"France"_s};
    // Again 6 and 3 points, the pairs' own matches won the other way: here the second block (Uruguay
    // above France before the tie-break) is the one its match reorders.
    QTest::newRow("two ties on different points, second reordered")
        << QStringList{u"0-1"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s}
        << QStringList{u"Denmark"_s, u"Senegal"_s, u"France"_s, u"Uruguay"_s};
    QTest::newRow("perfect circle") << QStringList{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s}
                                    << QStringList{u"France"_s, u"Denmark"_s, u"Senegal"_s, u"Uruguay"_s};
    QTest::newRow("three on points, two level")
        << QStringList{u"0-1"_s, u"0-2"_s, u"2-1"_s, u"2-1"_s, u"0-1"_s, u"2-0"_s}
        << QStringList{u"Denmark"_s, u"Senegal"_s, u"France"_s, u"Uruguay"_s};
    // Denmark and Senegal level (6 points, +3, 5 goals), France on 6 points with +0 is not one of them:
    // only Senegal's win over Denmark counts, though France beat Senegal and lost to Denmark.
    QTest::newRow("same points, other difference, outside the block")
        << QStringList{u"2-0"_s, u"1-2"_s, u"0-1"_s, u"1-0"_s, u"3-0"_s, u"4-0"_s}
        << QStringList{u"Senegal"_s, u"Denmark"_s, u"France"_s, u"Uruguay"_s};
    QTest::newRow("two pairs on the same points")
        << QStringList{u"1-2"_s, u"1-2"_s, u"0-0"_s, u"0-0"_s, u"0-1"_s, u"1-2"_s}
        << QStringList{u"Senegal"_s, u"Uruguay"_s, u"France"_s, u"Denmark"_s};
    // All four on 4 points, France and Senegal +2, Denmark and Uruguay -2: one block of four whose
    // matches among the teams concerned repeat criteria 1 to 3, so the goal difference still decides.
    QTest::newRow("two pairs on the same points, other difference")
        << QStringList{u"0-0"_s, u"0-0"_s, u"1-0"_s, u"0-1"_s, u"0-3"_s, u"3-0"_s}
        << QStringList{u"France"_s, u"Senegal"_s, u"Denmark"_s, u"Uruguay"_s};
    QTest::newRow("drawn match between the tied two")
        << QStringList{u"1-1"_s, u""_s, u""_s, u""_s, u""_s, u""_s}
        << QStringList{u"France"_s, u"Senegal"_s, u"Denmark"_s, u"Uruguay"_s};
    // Uruguay passes Senegal in the plain ranking after match 1 and nothing separates them afterwards.
    QTest::newRow("ties among teams with fewer matches")
        << QStringList{u"2-0"_s, u"0-2"_s, u""_s, u""_s, u""_s, u""_s}
        << QStringList{u"France"_s, u"Denmark"_s, u"Uruguay"_s, u"Senegal"_s};
}

void TestGroups::tieBreaks()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, table);
    Tournament t;
    enterGroup(t, A, results);
    QCOMPARE(tableNames(t, A), table);
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), table[0]);
    QCOMPARE(t.knockoutName(Stage::Final8, 3, 2), table[1]);
}

void TestGroups::noResultKeepsListingOrder()
{
    Tournament t;
    t.setGroupScore(A, 1, 1, u"3"_s);
    t.setGroupScore(A, 1, 2, u"0"_s);
    t.ClearGroup(A);
    QCOMPARE(tableNames(t, A), (QStringList{u"France"_s, u"Denmark"_s, u"Senegal"_s, u"Uruguay"_s}));
    for (int place = 1; place <= 4; ++place) {
        for (int c = 0; c < StandingColumnCount; ++c)
            QCOMPARE(t.standing(A, StandingColumn(c), place), u"0"_s);
    }
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 3, 2), u"Denmark"_s);
}

void TestGroups::table_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QStringList>("row"); // Pts P W T L GF GA PM
    QTest::newRow("one-sided match counts nothing")
        << QStringList{u"3-"_s} << u"France"_s
        << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    QTest::newRow("nil-nil is a played tie") << QStringList{u"0-0"_s} << u"Senegal"_s
                                             << QStringList{u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s,
                                                            u"0"_s, u"0"_s};
    QTest::newRow("leading zero") << QStringList{u"05-3"_s} << u"France"_s
                                  << QStringList{u"3"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"5"_s, u"3"_s, u"+2"_s};
    QTest::newRow("nine up shows a plus")
        << QStringList{u"9-0"_s} << u"France"_s
        << QStringList{u"3"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"9"_s, u"0"_s, u"+9"_s};
    QTest::newRow("ten up shows no plus")
        << QStringList{u"10-0"_s} << u"France"_s
        << QStringList{u"3"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"10"_s, u"0"_s, u"10"_s};
    QTest::newRow("three down") << QStringList{u"0-3"_s} << u"France"_s
                                << QStringList{u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"3"_s, u"-3"_s};
    QTest::newRow("whole group") << QStringList{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s}
                                 << u"Denmark"_s
                                 << QStringList{u"6"_s, u"3"_s, u"2"_s, u"0"_s, u"1"_s, u"2"_s, u"1"_s, u"+1"_s};
}

void TestGroups::table()
{
    QFETCH(QStringList, results);
    QFETCH(QString, team);
    QFETCH(QStringList, row);
    Tournament t;
    t.GroupChange(A); // a computed group even when no match counts
    enterGroup(t, A, results);
    int place = 0;
    for (int p = 1; p <= 4; ++p) {
        if (t.groupName(A, p) == team)
            place = p;
    }
    QVERIFY(place > 0);
    QStringList got;
    for (int c = 0; c < StandingColumnCount; ++c)
        got << t.standing(A, StandingColumn(c), place);
    QCOMPARE(got, row);
}

void TestGroups::addAPlusToDiff_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << u"0"_s;
    QTest::newRow("1") << 1 << u"+1"_s;
    QTest::newRow("9") << 9 << u"+9"_s;
    QTest::newRow("10") << 10 << u"10"_s;
    QTest::newRow("-2") << -2 << u"-2"_s;
}

void TestGroups::addAPlusToDiff()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(Tournament::AddAPlusToDiff(n), text);
}

void TestGroups::exchangeOrderIsNotStable()
{
    // A and B are equal; C's exchange with A carries A past B, so the equal pair ends reversed.
    GroupRecords r{};
    const char *names[] = {"A", "B", "C", "D"};
    const int points[] = {1, 1, 2, 0};
    for (size_t k = 0; k < 4; ++k) {
        r[k].TeamName = QString::fromLatin1(names[k]);
        r[k].Points = points[k];
    }
    Tournament::SetGroupStandings(r);
    QCOMPARE(r[0].TeamName + r[1].TeamName + r[2].TeamName + r[3].TeamName, u"CBAD"_s);
}

void TestGroups::seedingChangeEmptiesFinal8SideOneFirst()
{
    Tournament t;
    enterGroup(t, A, {u"2-0"_s, u"0-1"_s}); // France first, Denmark second
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    play(t, Stage::Final8, 2, u"1"_s, u"1"_s);
    t.setKnockoutPenalty(Stage::Final8, 2, 1, u"5"_s);
    t.setKnockoutPenalty(Stage::Final8, 2, 2, u"4"_s);
    play(t, Stage::Final8, 3, u"3"_s, u"0"_s);
    QCOMPARE(t.knockoutName(Stage::Final4, 1, 1), u"France"_s);

    QStringList emptied;
    connect(&t.store(), &SlotStore::textChanged, this, [&](int id, const QString &text) {
        if (text.isEmpty())
            emptied << slot::name(id);
    });
    // Denmark 5-0 Uruguay makes Denmark first; France is now second (Final832Lbl changes too).
    t.setGroupScore(A, 2, 2, u"5"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Denmark"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 3, 2), u"France"_s);
    QVERIFY(emptied.indexOf(u"Final821"_s) >= 0);
    QVERIFY(emptied.indexOf(u"Final821"_s) < emptied.indexOf(u"Final822"_s));
    QVERIFY(emptied.indexOf(u"Final822"_s) < emptied.indexOf(u"Final831"_s));
    QVERIFY(t.knockoutScore(Stage::Final8, 3, 1).isEmpty());
    // The emptied match is open again: penalties emptied by the knockout cascade, next stage undecided.
    QVERIFY(t.knockoutPenalty(Stage::Final8, 2, 1).isEmpty());
    QCOMPARE(t.knockoutName(Stage::Final4, 1, 1), Placeholder);
}

void TestGroups::recomputingWithoutChangeEmptiesNothing()
{
    Tournament t;
    enterGroup(t, A, {u"2-0"_s, u"0-1"_s});
    play(t, Stage::Final8, 2, u"2"_s, u"1"_s);
    t.setGroupScore(A, 3, 1, u"0"_s); // one-sided: changes nothing in the table
    t.GroupChange(A);
    QCOMPARE(t.knockoutScore(Stage::Final8, 2, 1), u"2"_s);
    // A runner-up change alone keeps the winner's 1/8 final.
    play(t, Stage::Final8, 3, u"1"_s, u"0"_s);
    enterGroup(t, A, {u""_s, u""_s, u""_s, u""_s, u""_s, u"3-0"_s}); // Senegal passes Denmark on goals
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    QCOMPARE(t.knockoutScore(Stage::Final8, 2, 1), u"2"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 3, 2), u"Senegal"_s);
    QVERIFY(t.knockoutScore(Stage::Final8, 3, 1).isEmpty());
}

void TestGroups::notAnInteger_data()
{
    QTest::addColumn<QString>("bad");
    QTest::newRow("letters") << u"x1"_s;
    QTest::newRow("sign") << u"+1"_s;
    QTest::newRow("too large") << u"2147483648"_s;
}

void TestGroups::notAnInteger()
{
    QFETCH(QString, bad);
    Tournament t;
    enterGroup(t, A, {u"2-0"_s});
    QSignalSpy errors(&t, &Tournament::errorRaised);
    // Match 2 counted, then the bad match 3 stops the computation before the final ranking and seeding.
    t.setGroupScore(A, 2, 1, u"0"_s);
    t.setGroupScore(A, 2, 2, u"4"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Denmark"_s);
    t.setGroupScore(A, 3, 2, u"1"_s);
    t.setGroupScore(A, 3, 1, bad);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), u"'%1' is not a valid integer value"_s.arg(bad));
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Denmark"_s);
    QCOMPARE(t.standing(A, StandingColumn::P, 1), u"1"_s);
    // The largest 32-bit value is still a number.
    t.setGroupScore(A, 3, 1, u"2147483647"_s);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Denmark"_s);
}

void TestGroups::stopShowsTheMatchesCountedBefore()
{
    Tournament t;
    t.setGroupScore(A, 1, 1, u"2"_s);
    t.setGroupScore(A, 1, 2, u"0"_s);
    t.setGroupScore(A, 2, 1, u"1"_s);
    t.setGroupScore(A, 2, 2, u"x"_s);
    // Match 1 now goes the other way; the bad match 2 stops each computation after it: the table
    // shows match 1 as it now stands, not as it stood.
    t.setGroupScore(A, 1, 1, u"0"_s);
    t.setGroupScore(A, 1, 2, u"3"_s);
    QCOMPARE(t.groupName(A, 1), t.fixtureLabel(A, 1, 2));
    QCOMPARE(t.standing(A, StandingColumn::Pts, 1), u"3"_s);
    QCOMPARE(t.standing(A, StandingColumn::GF, 1), u"3"_s);
    QCOMPARE(t.groupName(A, 4), t.fixtureLabel(A, 1, 1));
}

void TestGroups::flagsClearedAfterRanking()
{
    Tournament t;
    enterGroup(t, A, {u"1-2"_s, u"1-2"_s, u"0-0"_s, u"0-0"_s, u"0-1"_s, u"1-2"_s});
    for (const GroupStandingsRecord &r : t.groupStandings(A))
        QVERIFY(!r.TieFlag);
    QCOMPARE(t.groupStandings(A)[0].TiePoints, 4);
}

QTEST_GUILESS_MAIN(TestGroups)
#include "test_groups.moc"
