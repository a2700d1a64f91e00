// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modelfixture.h"

#include <QTest>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;

class TestClearing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearAll();
    void clearStage_data();
    void clearStage();
    void clearGroupKeepsFinal8OnlyIfNameNeverChanged();
    void clearingEmptyStageRunsNothing();
};

void TestClearing::clearAll()
{
    Tournament t;
    enterAllGroups(t);
    playAllKnockout(t);
    t.setKnockoutPenalty(Stage::Final8, 1, 1, u"1"_s); // hidden penalty boxes are already empty
    t.ClearAll();
    for (int g = 0; g < GroupCount; ++g) {
        QCOMPARE(tableNames(t, g)[0], teams::englishName(teams::listing(g)[0]));
        QCOMPARE(t.standing(g, StandingColumn::Pts, 1), u"0"_s);
        for (int m = 1; m <= GroupMatchCount; ++m)
            QVERIFY(t.groupScore(g, m, 1).isEmpty() && t.groupScore(g, m, 2).isEmpty());
    }
    for (Stage stage : AllStages) {
        for (int m = 1; m <= matchCount(stage); ++m) {
            for (int s = 1; s <= 2; ++s) {
                QVERIFY(t.knockoutScore(stage, m, s).isEmpty());
                QVERIFY(t.knockoutPenalty(stage, m, s).isEmpty());
                QVERIFY(!t.store().isShown(slot::knockoutPenalty(stage, m, s)));
                if (stage != Stage::Final8) {
                    QCOMPARE(t.knockoutName(stage, m, s), Placeholder);
                    QVERIFY(!t.store().isEnabled(slot::knockoutScore(stage, m, s)));
                } else {
                    QVERIFY(!t.store().isBold(slot::knockoutName(stage, m, s)));
                }
            }
        }
    }
    QCOMPARE(t.champion(), Placeholder);
    QVERIFY(!t.penaltiesOpen(Stage::Final));
    // The seeding of an empty tournament: each group's listing order.
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 3, 2), u"Denmark"_s);
}

void TestClearing::clearStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("championStays");
    QTest::addColumn<bool>("thirdStays");
    QTest::newRow("1/8 finals") << int(Stage::Final8) << false << false;
    QTest::newRow("1/4 finals") << int(Stage::Final4) << false << false;
    QTest::newRow("1/2 finals") << int(Stage::Final2) << false << false;
    QTest::newRow("third place") << int(Stage::Third) << true << false;
    QTest::newRow("final") << int(Stage::Final) << false << true;
}

void TestClearing::clearStage()
{
    QFETCH(int, stage);
    QFETCH(bool, championStays);
    QFETCH(bool, thirdStays);
    const Stage cleared = Stage(stage);
    Tournament t;
    enterAllGroups(t);
    playAllKnockout(t);
    const QString champion = t.champion();
    QStringList namesBefore;
    for (int m = 1; m <= matchCount(cleared); ++m)
        namesBefore << t.knockoutName(cleared, m, 1) << t.knockoutName(cleared, m, 2);

    t.ClearStage(cleared);
    QStringList namesAfter;
    for (int m = 1; m <= matchCount(cleared); ++m) {
        namesAfter << t.knockoutName(cleared, m, 1) << t.knockoutName(cleared, m, 2);
        QVERIFY(t.knockoutScore(cleared, m, 1).isEmpty());
        // The cleared stage keeps its teams and the enabled state of its boxes.
        QVERIFY(t.store().isEnabled(slot::knockoutScore(cleared, m, 1)));
        if (cleared != Stage::Final) // the final's names are always bold
            QVERIFY(!t.store().isBold(slot::knockoutName(cleared, m, 1)));
    }
    QCOMPARE(namesAfter, namesBefore);
    QCOMPARE(t.champion(), championStays ? champion : Placeholder);
    QCOMPARE(t.knockoutScore(Stage::Third, 1, 1).isEmpty(), !thirdStays);
}

void TestClearing::clearGroupKeepsFinal8OnlyIfNameNeverChanged()
{
    // France 1-0 Senegal only: France first and Denmark second before, during and after the clearing,
    // so both of group A's 1/8 finals keep their scores.
    Tournament k;
    enterGroup(k, 0, {u"1-0"_s});
    QCOMPARE(k.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    QCOMPARE(k.knockoutName(Stage::Final8, 3, 2), u"Denmark"_s);
    play(k, Stage::Final8, 2, u"1"_s, u"0"_s);
    play(k, Stage::Final8, 3, u"2"_s, u"0"_s);
    k.ClearGroup(0);
    QCOMPARE(k.knockoutScore(Stage::Final8, 2, 1), u"1"_s);
    QCOMPARE(k.knockoutScore(Stage::Final8, 3, 1), u"2"_s);
    QCOMPARE(k.knockoutName(Stage::Final4, 1, 1), u"France"_s);

    // Group A won by Denmark through match 2 only; clearing empties match 1 first, keeping Denmark on top.
    Tournament t;
    enterGroup(t, 0, {u""_s, u"0-3"_s});
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Denmark"_s);
    play(t, Stage::Final8, 2, u"1"_s, u"0"_s);
    play(t, Stage::Final8, 3, u"1"_s, u"0"_s);
    t.ClearGroup(0);
    // After emptying GA21 France leads again: both of group A's 1/8 finals changed name and lost their scores.
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"France"_s);
    QVERIFY(t.knockoutScore(Stage::Final8, 2, 1).isEmpty());
    QVERIFY(t.knockoutScore(Stage::Final8, 3, 1).isEmpty());

    // A change at an intermediate step empties a 1/8 final even when the last step restores the name:
    // France 2-0 Senegal, Uruguay 1-0 Denmark. Emptying GA11 puts Uruguay on top for a while; once
    // GA21 is emptied too, France leads again.
    Tournament u;
    enterGroup(u, 0, {u"2-0"_s, u"1-0"_s});
    const QString first = u.knockoutName(Stage::Final8, 2, 1);
    QCOMPARE(first, u"France"_s);
    play(u, Stage::Final8, 2, u"2"_s, u"0"_s);
    u.ClearGroup(0);
    QCOMPARE(u.knockoutName(Stage::Final8, 2, 1), first);
    QVERIFY(u.knockoutScore(Stage::Final8, 2, 1).isEmpty());
    QVERIFY(u.knockoutScore(Stage::Final8, 2, 2).isEmpty());
    QCOMPARE(u.knockoutName(Stage::Final4, 1, 1), Placeholder);
}

void TestClearing::clearingEmptyStageRunsNothing()
{
    Tournament t;
    int changes = 0;
    connect(&t.store(), &SlotStore::textChanged, this, [&] { ++changes; });
    t.ClearStage(Stage::Final8);
    t.ClearStage(Stage::Third);
    QCOMPARE(changes, 0);
}

QTEST_GUILESS_MAIN(TestClearing)
#include "test_clearing.moc"
