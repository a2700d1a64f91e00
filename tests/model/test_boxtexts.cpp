// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes alone make the tournament: writing a set of box texts in the tournament's order gives
// the same state whatever state it is written over. Undo and redo, and opening another file, rest
// on this. One look is the start's alone: a group not computed since the start shows blank figures
// and the 1/8 finals' first names; once computed, an empty group shows its table of no matches.
// The states here have every group computed, as a user's are once each group has had a score.

#include "modelfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::testing;

namespace {

// A state reached as a user reaches one: a full group stage, then random typing and clearing.
void playRandomly(Tournament &t, QRandomGenerator &random, int steps)
{
    enterAllGroups(t);
    playAllKnockout(t);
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
    void resultDependsOnTheTextsAlone_data();
    void resultDependsOnTheTextsAlone();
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

void TestBoxTexts::resultDependsOnTheTextsAlone_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
}

void TestBoxTexts::resultDependsOnTheTextsAlone()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Tournament target;
    playRandomly(target, random, 30);
    Tournament other;
    playRandomly(other, random, 30);

    // The target's texts written over another state give the target again, and the other way round.
    const QStringList targetState = slotState(target);
    const QStringList otherState = slotState(other);
    const BoxTexts otherBoxes = other.boxTexts();
    other.setBoxTexts(target.boxTexts());
    QCOMPARE(other.boxTexts(), target.boxTexts());
    QCOMPARE(slotState(other), targetState);
    target.setBoxTexts(otherBoxes);
    QCOMPARE(slotState(target), otherState);
}

QTEST_GUILESS_MAIN(TestBoxTexts)
#include "test_boxtexts.moc"
