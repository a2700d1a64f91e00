// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/slotstore.h"
#include "model/tournament.h"

#include <QSignalSpy>
#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

class TestSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameResolves_data();
    void everyNameResolves();
    void namesAreUniqueAndRoundTrip();
    void initialContents();
    void writeRule();
    void handlersNest();
    void relabelling();
    void relabellingRunsOnce();
    void relabellingWithoutPreviousNames();
};

void TestSlots::everyNameResolves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("fixture label") << u"GA11Lbl"_s << slot::fixtureLabel(0, 1, 1);
    QTest::newRow("last fixture label") << u"GH62Lbl"_s << slot::fixtureLabel(7, 6, 2);
    QTest::newRow("group score") << u"GB11"_s << slot::groupScore(1, 1, 1);
    QTest::newRow("table name") << u"GAName4"_s << slot::groupName(0, 4);
    QTest::newRow("points") << u"GCPts3"_s << slot::standing(2, StandingColumn::Pts, 3);
    QTest::newRow("played") << u"GAP1"_s << slot::standing(0, StandingColumn::P, 1);
    QTest::newRow("goals against") << u"GAGA1"_s << slot::standing(0, StandingColumn::GA, 1);
    QTest::newRow("difference") << u"GHPM4"_s << slot::standing(7, StandingColumn::PM, 4);
    QTest::newRow("1/8 name") << u"Final852Lbl"_s << slot::knockoutName(Stage::Final8, 5, 2);
    QTest::newRow("1/8 score") << u"Final811"_s << slot::knockoutScore(Stage::Final8, 1, 1);
    QTest::newRow("1/8 penalty") << u"Final882pk"_s << slot::knockoutPenalty(Stage::Final8, 8, 2);
    QTest::newRow("1/4 name") << u"Final442Lbl"_s << slot::knockoutName(Stage::Final4, 4, 2);
    QTest::newRow("1/2 penalty") << u"Final221pk"_s << slot::knockoutPenalty(Stage::Final2, 2, 1);
    QTest::newRow("third") << u"Third12"_s << slot::knockoutScore(Stage::Third, 1, 2);
    QTest::newRow("third name") << u"Third11Lbl"_s << slot::knockoutName(Stage::Third, 1, 1);
    QTest::newRow("final") << u"Final11"_s << slot::knockoutScore(Stage::Final, 1, 1);
    QTest::newRow("final penalty") << u"Final12pk"_s << slot::knockoutPenalty(Stage::Final, 1, 2);
    QTest::newRow("final name") << u"Final12Lbl"_s << slot::knockoutName(Stage::Final, 1, 2);
    QTest::newRow("champion") << u"Champion"_s << slot::champion();
    QTest::newRow("heading") << u"Final8PKLbl"_s << slot::penaltyHeading(Stage::Final8);
    QTest::newRow("third flag") << u"ThirdPKLbl"_s << slot::penaltyHeading(Stage::Third);
    QTest::newRow("final flag") << u"FinalPKLbl"_s << slot::penaltyHeading(Stage::Final);
}

void TestSlots::everyNameResolves()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(slot::find(name), id);
    QCOMPARE(slot::name(id), name);
}

void TestSlots::namesAreUniqueAndRoundTrip()
{
    QSet<QString> seen;
    for (SlotId id = 0; id < slot::Count; ++id) {
        const QString n = slot::name(id);
        QVERIFY2(!n.isEmpty(), qPrintable(QString::number(id)));
        QVERIFY2(!seen.contains(n), qPrintable(n));
        seen.insert(n);
        QCOMPARE(slot::find(n), id);
    }
    // 8 groups x 60, 16 matches x 6, the champion and five penalty headings.
    QCOMPARE(seen.size(), 480 + 96 + 1 + 5);
    QCOMPARE(slot::find(u"GI11"_s), -1);
    QCOMPARE(slot::find(u"Final8"_s), -1);
}

void TestSlots::initialContents()
{
    Tournament t;
    QCOMPARE(t.groupName(0, 1), u"France"_s);
    QCOMPARE(t.groupName(0, 2), u"Denmark"_s);
    QCOMPARE(t.groupName(7, 4), u"Tunisia"_s);
    QCOMPARE(t.fixtureLabel(0, 2, 1), u"Uruguay"_s);
    QCOMPARE(t.fixtureLabel(4, 1, 2), u"Cameroon"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 1), u"Paraguay"_s);
    QCOMPARE(t.knockoutName(Stage::Final8, 8, 2), u"China"_s);
    QCOMPARE(t.knockoutName(Stage::Final4, 1, 1), Placeholder);
    QCOMPARE(t.champion(), Placeholder);
    QVERIFY(t.standing(0, StandingColumn::Pts, 1).isEmpty());
    const SlotStore &s = t.store();
    QVERIFY(s.isEnabled(slot::knockoutScore(Stage::Final8, 1, 1)));
    QVERIFY(!s.isEnabled(slot::knockoutScore(Stage::Final4, 1, 1)));
    QVERIFY(!s.isEnabled(slot::knockoutName(Stage::Final2, 1, 1)));
    QVERIFY(!s.isShown(slot::knockoutPenalty(Stage::Final8, 1, 1)));
    QVERIFY(s.isBold(slot::knockoutName(Stage::Final, 1, 1)));
    QVERIFY(!s.isBold(slot::knockoutName(Stage::Final8, 1, 1)));
    QVERIFY(!t.penaltiesOpen(Stage::Third));
    QCOMPARE(t.text(slot::penaltyHeading(Stage::Final2)), u"Pen."_s);
}

void TestSlots::writeRule()
{
    SlotStore s;
    int runs = 0;
    const SlotId id = slot::groupScore(0, 1, 1);
    s.setHandler(id, [&](SlotId) { ++runs; });
    QSignalSpy changed(&s, &SlotStore::textChanged);
    s.write(id, QString());
    QCOMPARE(runs, 0);
    s.write(id, u"0"_s);
    QCOMPARE(runs, 1);
    s.write(id, u"0"_s);
    QCOMPARE(runs, 1);
    s.write(id, u"00"_s); // texts, not numbers
    QCOMPARE(runs, 2);
    QCOMPARE(changed.count(), 2);
}

void TestSlots::handlersNest()
{
    SlotStore s;
    QStringList order;
    const SlotId a = 1, b = 2;
    s.setHandler(a, [&](SlotId) {
        order << u"a-start"_s;
        s.write(b, u"x"_s);
        order << u"a-end"_s;
    });
    s.setHandler(b, [&](SlotId) { order << u"b"_s; });
    QSignalSpy finished(&s, &SlotStore::writeFinished);
    s.write(a, u"1"_s);
    QCOMPARE(order, (QStringList{u"a-start"_s, u"b"_s, u"a-end"_s}));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!s.isWriting());
}

static TeamTable frenchish()
{
    TeamTable names = teams::englishNames();
    names[12] = u"Allemagne"_s;
    names[26] = u"Corée du Sud"_s;
    names[11] = u"France"_s;
    names[8] = u"Danemark"_s;
    return names;
}

void TestSlots::relabelling()
{
    Tournament t;
    t.PreviousTeamNames = teams::englishNames();
    t.TeamNames = frenchish();
    t.TeamRenamePending = true;
    QSignalSpy highlight(&t, &Tournament::highlightFavoriteTeam);
    t.SetFirstTimeGroups();
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 2), u"Allemagne"_s);
    QCOMPARE(t.groupName(3, 3), u"Corée du Sud"_s);
    QCOMPARE(t.groupName(0, 2), u"Danemark"_s);
    QCOMPARE(t.knockoutName(Stage::Final4, 1, 1), Placeholder);
    QCOMPARE(t.champion(), Placeholder);
    // Fixture labels belong to the language tables, not to the relabelling.
    QCOMPARE(t.fixtureLabel(0, 5, 1), u"Denmark"_s);
    QVERIFY(highlight.count() >= 1);
    QVERIFY(!t.TeamRenamePending);

    // A label already showing a name that is no previous name stays as it is.
    t.PreviousTeamNames = teams::englishNames();
    t.TeamNames = teams::englishNames();
    t.TeamRenamePending = true;
    t.SetFirstTimeGroups();
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 2), u"Allemagne"_s);
}

void TestSlots::relabellingRunsOnce()
{
    Tournament t;
    t.PreviousTeamNames = teams::englishNames();
    t.TeamNames = frenchish();
    t.TeamRenamePending = true;
    t.SetFirstTimeGroups();
    // Swap the tables: a second call must not relabel back.
    t.PreviousTeamNames = frenchish();
    t.TeamNames = teams::englishNames();
    QSignalSpy highlight(&t, &Tournament::highlightFavoriteTeam);
    t.SetFirstTimeGroups();
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 2), u"Allemagne"_s);
    QCOMPARE(highlight.count(), 0);
}

void TestSlots::relabellingWithoutPreviousNames()
{
    Tournament t;
    t.TeamNames = frenchish();
    t.TeamRenamePending = true;
    t.SetFirstTimeGroups();
    QCOMPARE(t.knockoutName(Stage::Final8, 2, 2), u"Germany"_s);
    QCOMPARE(t.groupName(0, 2), u"Denmark"_s);
}

QTEST_GUILESS_MAIN(TestSlots)
#include "test_slots.moc"
