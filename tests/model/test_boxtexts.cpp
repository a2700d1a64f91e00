// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes make the tournament, with one more fact: whether a group has been computed since the
// start (a group never computed shows blank figures and the 1/8 finals' first names; once
// computed, an empty group shows its table of no matches). Writing a state back gives the same
// slots whatever state it is written over, and loading box texts gives what a fresh start shows.
// Undo and redo, and opening another file, rest on this.

#include "modelfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::testing;

namespace {

// A state reached as a user reaches one: from a full group stage, or from nothing, random typing
// and clearing.
void playRandomly(Tournament &t, QRandomGenerator &random, int steps, bool fromFull = true)
{
    if (fromFull) {
        enterAllGroups(t);
        playAllKnockout(t);
    }
    for (int i = 0; i < steps; ++i) {
        const int what = random.bounded(20);
        if (what == 0) {
            t.ClearGroup(random.bounded(GroupCount));
        } else if (what == 1) {
            t.ClearStage(AllStages[random.bounded(StageCount)]);
        } else {
            const QList<SlotId> boxes = typeableBoxes(t);
            t.store().write(boxes[random.bounded(int(boxes.size()))], randomScore(random));
        }
    }
}

} // namespace

class TestBoxTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatItWrites();
    void stateWrittenOverAnotherComesBack_data();
    void stateWrittenOverAnotherComesBack();
    void loadedBoxesLookLikeAFreshStart_data();
    void loadedBoxesLookLikeAFreshStart();
    void typedAndEmptiedGroupKeepsItsTableOfNoMatches();
};

void TestBoxTexts::readsBackWhatItWrites()
{
    Tournament t;
    enterAllGroups(t);
    playAllKnockout(t);
    // The final drawn and won on penalties, so that every kind of box holds a text of its own.
    play(t, Stage::Final, 1, u"1"_s, u"1"_s);
    t.setKnockoutPenalty(Stage::Final, 1, 1, u"4"_s);
    t.setKnockoutPenalty(Stage::Final, 1, 2, u"3"_s);
    const BoxTexts boxes = t.boxTexts();
    // France - Senegal: France comes first in group A's listing, so it won 2-0.
    QCOMPARE(boxes.groupScore(0, 1, 1), u"2"_s);
    QCOMPARE(boxes.groupScore(0, 1, 2), u"0"_s);
    QCOMPARE(boxes.knockoutScore(Stage::Final8, 1, 1), u"2"_s);
    QCOMPARE(boxes.knockoutScore(Stage::Final8, 1, 2), u"1"_s);
    QCOMPARE(boxes.knockoutPenalty(Stage::Final8, 1, 1), QString());
    QCOMPARE(boxes.knockoutScore(Stage::Final, 1, 2), u"1"_s);
    QCOMPARE(boxes.knockoutPenalty(Stage::Final, 1, 1), u"4"_s);
    QCOMPARE(boxes.knockoutPenalty(Stage::Final, 1, 2), u"3"_s);
    // A start-up's load: the same state from a fresh tournament.
    Tournament fresh;
    fresh.setBoxTexts(boxes);
    QCOMPARE(fresh.boxTexts(), boxes);
    QCOMPARE(slotState(fresh), slotState(t));
}

void TestBoxTexts::stateWrittenOverAnotherComesBack_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("fromFull");
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // From nothing, some groups are never computed and some are emptied again.
        QTest::newRow(qPrintable(u"seed %1, from full"_s.arg(seed))) << seed << true;
        QTest::newRow(qPrintable(u"seed %1, from nothing"_s.arg(seed))) << seed << false;
    }
}

void TestBoxTexts::stateWrittenOverAnotherComesBack()
{
    QFETCH(quint32, seed);
    QFETCH(bool, fromFull);
    QRandomGenerator random(seed);
    Tournament target;
    playRandomly(target, random, fromFull ? 30 : 60, fromFull);
    Tournament other;
    playRandomly(other, random, fromFull ? 30 : 60, !fromFull);

    // The target's state written over another gives the target again, and the other way round.
    const QStringList targetSlots = slotState(target);
    const QStringList otherSlots = slotState(other);
    const TournamentState otherState = other.state();
    other.setState(target.state());
    QCOMPARE(other.state(), target.state());
    QCOMPARE(slotState(other), targetSlots);
    target.setState(otherState);
    QCOMPARE(slotState(target), otherSlots);
}

void TestBoxTexts::loadedBoxesLookLikeAFreshStart_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 20; ++seed)
        QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
}

void TestBoxTexts::loadedBoxesLookLikeAFreshStart()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Tournament source;
    playRandomly(source, random, 60, false);
    // Some group without a score, computed before: a load of these boxes shows the start's look there.
    source.ClearGroup(int(random.bounded(GroupCount)));
    Tournament other;
    playRandomly(other, random, 30);
    const BoxTexts boxes = source.boxTexts();
    Tournament fresh;
    fresh.setBoxTexts(boxes);
    other.setBoxTexts(boxes);
    QCOMPARE(slotState(other), slotState(fresh));
    QCOMPARE(other.state(), fresh.state());
}

void TestBoxTexts::typedAndEmptiedGroupKeepsItsTableOfNoMatches()
{
    // The 1/8 final of group B's winner starts on Poland; a score in group B computes it (Paraguay
    // first, in listing order), and emptying the score again keeps the table of no matches.
    Tournament t;
    const QStringList start = slotState(t);
    const TournamentState startState = t.state();
    QCOMPARE(t.knockoutName(Stage::Final8, 4, 1), u"Poland"_s);
    QCOMPARE(t.standing(1, StandingColumn::P, 1), QString());
    t.setGroupScore(1, 1, 1, u"2"_s);
    t.setGroupScore(1, 1, 1, QString());
    QCOMPARE(t.knockoutName(Stage::Final8, 4, 1), u"Paraguay"_s);
    QCOMPARE(t.standing(1, StandingColumn::P, 1), u"0"_s);
    QCOMPARE(t.computedGroups(), 1u << 1);
    // The boxes are as at the start, the tournament is not; the start's state brings it all back.
    QCOMPARE(t.boxTexts(), startState.boxes);
    t.setState(startState);
    QCOMPARE(slotState(t), start);
    QCOMPARE(t.computedGroups(), 0u);
}

QTEST_GUILESS_MAIN(TestBoxTexts)
#include "test_boxtexts.moc"
