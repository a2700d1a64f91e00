// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modelfixture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace pronosto;
using namespace pronosto::testing;
using namespace Qt::StringLiterals;

namespace {

// A tournament whose groups are all decided: the 1/8 finals hold their real teams.
struct Filled
{
    Tournament t;
    Filled() { enterAllGroups(t); }
    const SlotStore &s() const { return t.store(); }
};

bool shown(const Tournament &t, Stage stage, int match)
{
    return t.store().isShown(slot::knockoutPenalty(stage, match, 1))
        && t.store().isShown(slot::knockoutPenalty(stage, match, 2));
}

// The same texts written into a fresh model in start-up order: groups, then each stage's scores, then its penalties.
void reload(const Tournament &from, Tournament &to)
{
    for (int g = 0; g < GroupCount; ++g)
        for (int m = 1; m <= GroupMatchCount; ++m)
            for (int s = 1; s <= 2; ++s)
                to.setGroupScore(g, m, s, from.groupScore(g, m, s));
    for (Stage stage : AllStages) {
        for (int m = 1; m <= matchCount(stage); ++m)
            for (int s = 1; s <= 2; ++s)
                to.setKnockoutScore(stage, m, s, from.knockoutScore(stage, m, s));
        for (int m = 1; m <= matchCount(stage); ++m)
            for (int s = 1; s <= 2; ++s)
                to.setKnockoutPenalty(stage, m, s, from.knockoutPenalty(stage, m, s));
    }
}

QString difference(const Tournament &a, const Tournament &b)
{
    for (SlotId id = 0; id < slot::Count; ++id) {
        const SlotStore &x = a.store();
        const SlotStore &y = b.store();
        if (x.text(id) != y.text(id) || x.isEnabled(id) != y.isEnabled(id) || x.isShown(id) != y.isShown(id)
            || x.isBold(id) != y.isBold(id)) {
            return u"%1: '%2' e%3 s%4 b%5 vs fresh '%6' e%7 s%8 b%9"_s.arg(slot::name(id), x.text(id))
                .arg(x.isEnabled(id))
                .arg(x.isShown(id))
                .arg(x.isBold(id))
                .arg(y.text(id))
                .arg(y.isEnabled(id))
                .arg(y.isShown(id))
                .arg(y.isBold(id));
        }
    }
    return QString();
}

} // namespace

class TestKnockout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawOpensPenalties();
    void penaltiesDecide_data();
    void penaltiesDecide();
    void winInPlayAfterPenaltiesEmptiesThem();
    void drawToDrawKeepsPenalties();
    void changedWinnerMovesForward();
    void emptyingScoreUndoesWholePath();
    void semiFinalFeedsFinalAndThird();
    void thirdPlace();
    void finalOnPenalties();
    void numbersOfAnyLength_data();
    void numbersOfAnyLength();
    void notANumberCountsAsEmpty();
    void placeholderSideNeverGoesThrough();
    void redecideMatchesFreshLoad_data();
    void redecideMatchesFreshLoad();
};

void TestKnockout::drawOpensPenalties()
{
    Filled f;
    play(f.t, Stage::Final8, 1, u"1"_s, u"1"_s);
    QVERIFY(shown(f.t, Stage::Final8, 1));
    QVERIFY(f.t.knockoutPenalty(Stage::Final8, 1, 1).isEmpty());
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), Placeholder);
    QVERIFY(!f.s().isEnabled(slot::knockoutScore(Stage::Final4, 2, 1)));
    // 0-0 is a result too.
    play(f.t, Stage::Final8, 2, u"0"_s, u"0"_s);
    QVERIFY(shown(f.t, Stage::Final8, 2));
}

void TestKnockout::penaltiesDecide_data()
{
    QTest::addColumn<QString>("pk1");
    QTest::addColumn<QString>("pk2");
    QTest::addColumn<int>("winner"); // 0 = undecided
    QTest::newRow("side 1") << u"4"_s << u"3"_s << 1;
    QTest::newRow("side 2") << u"2"_s << u"4"_s << 2;
    QTest::newRow("level") << u"4"_s << u"4"_s << 0;
    QTest::newRow("one missing") << u"4"_s << QString() << 0;
}

void TestKnockout::penaltiesDecide()
{
    QFETCH(QString, pk1);
    QFETCH(QString, pk2);
    QFETCH(int, winner);
    Filled f;
    play(f.t, Stage::Final8, 1, u"1"_s, u"1"_s);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 1, pk1);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 2, pk2);
    const SlotId next = slot::knockoutScore(Stage::Final4, 2, 1);
    QCOMPARE(f.s().isEnabled(next), winner != 0);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1),
             winner == 0 ? Placeholder : f.t.knockoutName(Stage::Final8, 1, winner));
    QCOMPARE(f.s().isBold(slot::knockoutName(Stage::Final8, 1, 1)), winner == 1);
    QCOMPARE(f.s().isBold(slot::knockoutName(Stage::Final8, 1, 2)), winner == 2);
    QVERIFY(shown(f.t, Stage::Final8, 1));
}

void TestKnockout::winInPlayAfterPenaltiesEmptiesThem()
{
    Filled f;
    play(f.t, Stage::Final8, 1, u"1"_s, u"1"_s);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 1, u"3"_s);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 2, u"5"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), f.t.knockoutName(Stage::Final8, 1, 2));
    f.t.setKnockoutScore(Stage::Final8, 1, 1, u"2"_s);
    QVERIFY(!shown(f.t, Stage::Final8, 1));
    QVERIFY(f.t.knockoutPenalty(Stage::Final8, 1, 1).isEmpty());
    QVERIFY(f.t.knockoutPenalty(Stage::Final8, 1, 2).isEmpty());
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), f.t.knockoutName(Stage::Final8, 1, 1));
}

void TestKnockout::drawToDrawKeepsPenalties()
{
    Filled f;
    play(f.t, Stage::Final8, 1, u"1"_s, u"1"_s);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 1, u"3"_s);
    f.t.setKnockoutPenalty(Stage::Final8, 1, 2, u"5"_s);
    // Still a 1-1 draw: the shoot-out and its winner stay.
    f.t.setKnockoutScore(Stage::Final8, 1, 1, u"01"_s);
    QCOMPARE(f.t.knockoutPenalty(Stage::Final8, 1, 1), u"3"_s);
    QCOMPARE(f.t.knockoutPenalty(Stage::Final8, 1, 2), u"5"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), f.t.knockoutName(Stage::Final8, 1, 2));
    // Emptying a score opens the match and empties the shoot-out.
    f.t.setKnockoutScore(Stage::Final8, 1, 1, QString());
    QVERIFY(f.t.knockoutPenalty(Stage::Final8, 1, 2).isEmpty());
    QVERIFY(!shown(f.t, Stage::Final8, 1));
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), Placeholder);
}

void TestKnockout::changedWinnerMovesForward()
{
    Filled f;
    play(f.t, Stage::Final8, 1, u"2"_s, u"1"_s);
    const QString side1 = f.t.knockoutName(Stage::Final8, 1, 1);
    const QString side2 = f.t.knockoutName(Stage::Final8, 1, 2);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), side1);
    play(f.t, Stage::Final8, 1, u"1"_s, u"2"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), side2);
    QVERIFY(f.s().isEnabled(slot::knockoutScore(Stage::Final4, 2, 1)));
    QVERIFY(f.s().isBold(slot::knockoutName(Stage::Final8, 1, 2)));
    QVERIFY(!f.s().isBold(slot::knockoutName(Stage::Final8, 1, 1)));
}

void TestKnockout::emptyingScoreUndoesWholePath()
{
    Filled f;
    playAllKnockout(f.t);
    // Match 49 (Final81) feeds Final421 -> Final211 -> Final11, and Third11 from the 1/2 final.
    const QString champion = f.t.knockoutName(Stage::Final8, 1, 1);
    QCOMPARE(f.t.champion(), champion); // match 49's side 1 went all the way
    QCOMPARE(f.t.champion(), f.t.knockoutName(Stage::Final, 1, 1));
    QCOMPARE(f.t.knockoutName(Stage::Final, 1, 1), f.t.knockoutName(Stage::Final2, 1, 1));
    f.t.setKnockoutScore(Stage::Final8, 1, 2, QString());
    const struct
    {
        Stage stage;
        int match;
        int side;
    } path[] = {{Stage::Final4, 2, 1}, {Stage::Final2, 1, 1}, {Stage::Final, 1, 1}, {Stage::Third, 1, 1}};
    for (const auto &p : path) {
        QVERIFY(f.t.knockoutScore(p.stage, p.match, p.side).isEmpty());
        QCOMPARE(f.t.knockoutName(p.stage, p.match, p.side), Placeholder);
        QVERIFY(!f.s().isEnabled(slot::knockoutScore(p.stage, p.match, p.side)));
        QVERIFY(!f.s().isEnabled(slot::knockoutName(p.stage, p.match, p.side)));
        // The opponents keep their texts.
        QVERIFY(!f.t.knockoutScore(p.stage, p.match, 3 - p.side).isEmpty());
    }
    QCOMPARE(f.t.champion(), Placeholder);
}

void TestKnockout::semiFinalFeedsFinalAndThird()
{
    Filled f;
    playAllKnockout(f.t);
    play(f.t, Stage::Final2, 1, u"3"_s, u"0"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final, 1, 1), f.t.knockoutName(Stage::Final2, 1, 1));
    QCOMPARE(f.t.knockoutName(Stage::Third, 1, 1), f.t.knockoutName(Stage::Final2, 1, 2));
    QVERIFY(f.s().isEnabled(slot::knockoutScore(Stage::Third, 1, 1)));
    // A 1/2 final decided on penalties sends the side with fewer to the third place.
    play(f.t, Stage::Final2, 2, u"1"_s, u"1"_s);
    QCOMPARE(f.t.knockoutName(Stage::Third, 1, 2), Placeholder);
    f.t.setKnockoutPenalty(Stage::Final2, 2, 1, u"2"_s);
    f.t.setKnockoutPenalty(Stage::Final2, 2, 2, u"4"_s);
    QCOMPARE(f.t.knockoutName(Stage::Third, 1, 2), f.t.knockoutName(Stage::Final2, 2, 1));
    QCOMPARE(f.t.knockoutName(Stage::Final, 1, 2), f.t.knockoutName(Stage::Final2, 2, 2));
}

void TestKnockout::thirdPlace()
{
    Filled f;
    playAllKnockout(f.t);
    const SlotId name1 = slot::knockoutName(Stage::Third, 1, 1);
    const SlotId name2 = slot::knockoutName(Stage::Third, 1, 2);
    QVERIFY(f.s().isBold(name1));
    play(f.t, Stage::Third, 1, u"0"_s, u"0"_s);
    QVERIFY(f.t.penaltiesOpen(Stage::Third));
    QVERIFY(!f.s().isBold(name1) && !f.s().isBold(name2));
    f.t.setKnockoutPenalty(Stage::Third, 1, 1, u"3"_s);
    f.t.setKnockoutPenalty(Stage::Third, 1, 2, u"5"_s);
    QVERIFY(f.s().isBold(name2));
    QVERIFY(!f.s().isBold(name1));
    // Level penalties decide nothing: neither name is bold.
    f.t.setKnockoutPenalty(Stage::Third, 1, 1, u"05"_s);
    QVERIFY(!f.s().isBold(name1) && !f.s().isBold(name2));
    play(f.t, Stage::Third, 1, u"1"_s, u"0"_s);
    QVERIFY(!f.t.penaltiesOpen(Stage::Third));
    QVERIFY(f.t.knockoutPenalty(Stage::Third, 1, 2).isEmpty());
    QVERIFY(f.s().isBold(name1));
    // Nothing else depends on it.
    QCOMPARE(f.t.champion(), f.t.knockoutName(Stage::Final, 1, 1));
}

void TestKnockout::finalOnPenalties()
{
    Filled f;
    playAllKnockout(f.t);
    play(f.t, Stage::Final, 1, u"1"_s, u"1"_s);
    QVERIFY(f.t.penaltiesOpen(Stage::Final));
    QCOMPARE(f.t.champion(), Placeholder);
    f.t.setKnockoutPenalty(Stage::Final, 1, 1, u"4"_s);
    QCOMPARE(f.t.champion(), Placeholder);
    f.t.setKnockoutPenalty(Stage::Final, 1, 2, u"5"_s);
    QCOMPARE(f.t.champion(), f.t.knockoutName(Stage::Final, 1, 2));
    // From one draw to another: the champion stays.
    play(f.t, Stage::Final, 1, u"1"_s, u"1"_s);
    f.t.setKnockoutScore(Stage::Final, 1, 1, u"001"_s);
    QCOMPARE(f.t.champion(), f.t.knockoutName(Stage::Final, 1, 2));
    // Won in play: penalties closed and emptied.
    f.t.setKnockoutScore(Stage::Final, 1, 1, u"2"_s);
    QCOMPARE(f.t.champion(), f.t.knockoutName(Stage::Final, 1, 1));
    QVERIFY(!f.t.penaltiesOpen(Stage::Final));
    QVERIFY(f.t.knockoutPenalty(Stage::Final, 1, 2).isEmpty());
    QVERIFY(f.s().isBold(slot::knockoutName(Stage::Final, 1, 1)));
}

void TestKnockout::numbersOfAnyLength_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("winner"); // 0 = draw
    QTest::newRow("leading zeros") << u"0001"_s << u"1"_s << 0;
    QTest::newRow("zero and zeros") << u"000"_s << u"0"_s << 0;
    QTest::newRow("longer is larger") << u"100"_s << u"99"_s << 1;
    QTest::newRow("thirty digits") << u"123456789012345678901234567890"_s << u"123456789012345678901234567891"_s << 2;
    QTest::newRow("beyond 64 bits") << u"99999999999999999999"_s << u"18446744073709551615"_s << 1;
}

void TestKnockout::numbersOfAnyLength()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, winner);
    Filled f;
    playAllKnockout(f.t);
    play(f.t, Stage::Final, 1, a, b);
    QCOMPARE(f.t.champion(), winner == 0 ? Placeholder : f.t.knockoutName(Stage::Final, 1, winner));
    QCOMPARE(f.t.penaltiesOpen(Stage::Final), winner == 0);
}

void TestKnockout::notANumberCountsAsEmpty()
{
    Filled f;
    QSignalSpy errors(&f.t, &Tournament::errorRaised);
    play(f.t, Stage::Final8, 1, u"2"_s, u"1"_s);
    f.t.setKnockoutScore(Stage::Final8, 1, 2, u"x1"_s);
    QVERIFY(errors.count() >= 1);
    QCOMPARE(errors.last().at(0).toString(), u"'x1' is not a valid integer value"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), Placeholder);
    QVERIFY(!shown(f.t, Stage::Final8, 1));
    // One message per edit, however often the cascade reads the box.
    errors.clear();
    f.t.setKnockoutScore(Stage::Final8, 1, 1, u"3"_s);
    QCOMPARE(errors.count(), 1);
}

void TestKnockout::placeholderSideNeverGoesThrough()
{
    // As a hand-edited file can leave it: a 1/4 final with scores behind an open 1/8 final.
    Filled f;
    play(f.t, Stage::Final8, 5, u"2"_s, u"0"_s); // feeds Final422
    f.t.setKnockoutScore(Stage::Final8, 1, 1, u"3"_s); // feeds Final421, still open
    play(f.t, Stage::Final4, 2, u"2"_s, u"1"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), Placeholder);
    QCOMPARE(f.t.knockoutName(Stage::Final2, 1, 1), Placeholder);
    QVERIFY(!f.s().isEnabled(slot::knockoutName(Stage::Final2, 1, 1)));
    QVERIFY(!f.s().isBold(slot::knockoutName(Stage::Final4, 2, 1)));
    QCOMPARE(f.t.knockoutScore(Stage::Final4, 2, 1), u"2"_s); // the texts stay in their boxes

    // Once the feeding match is decided, the side gets its team and the match is decided by its scores.
    f.t.setKnockoutScore(Stage::Final8, 1, 2, u"0"_s);
    QCOMPARE(f.t.knockoutName(Stage::Final4, 2, 1), f.t.knockoutName(Stage::Final8, 1, 1));
    QCOMPARE(f.t.knockoutName(Stage::Final2, 1, 1), f.t.knockoutName(Stage::Final8, 1, 1));
    QVERIFY(f.s().isEnabled(slot::knockoutScore(Stage::Final2, 1, 1)));

    // The same rule holds for the third place and the champion.
    Filled g;
    play(g.t, Stage::Final, 1, u"2"_s, u"1"_s);
    QCOMPARE(g.t.champion(), Placeholder);
}

void TestKnockout::redecideMatchesFreshLoad_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u})
        QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
}

void TestKnockout::redecideMatchesFreshLoad()
{
    // Whatever the order of edits, the model ends exactly where a fresh load of the same boxes ends.
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    Filled f;
    playAllKnockout(f.t);
    const QString texts[] = {u"0"_s, u"1"_s, u"1"_s, u"2"_s, u"3"_s, QString(), u"01"_s};
    auto pick = [&] { return texts[rng.bounded(int(std::size(texts)))]; };
    for (int step = 1; step <= 400; ++step) {
        const int what = rng.bounded(100);
        if (what < 25) {
            f.t.setGroupScore(rng.bounded(GroupCount), rng.bounded(1, 7), rng.bounded(1, 3), pick());
        } else if (what < 97) {
            // Only what a user can reach: enabled score boxes and shown penalty boxes.
            const Stage stage = AllStages[rng.bounded(StageCount)];
            const int m = rng.bounded(1, matchCount(stage) + 1);
            const int s = rng.bounded(1, 3);
            const SlotId box = slot::knockoutScore(stage, m, s);
            const SlotId pk = slot::knockoutPenalty(stage, m, s);
            if (rng.bounded(3) == 0) {
                if (f.s().isShown(pk))
                    f.t.store().write(pk, pick());
            } else if (f.s().isEnabled(box)) {
                f.t.store().write(box, pick());
            }
        } else if (what < 98) {
            f.t.ClearGroup(rng.bounded(GroupCount));
        } else {
            f.t.ClearStage(AllStages[rng.bounded(StageCount)]);
        }
        if (step % 20 == 0) {
            // Every group of the edited model has been computed; a group without results shows zeros and
            // seeds its listing order from then on, so the fresh model computes each group once first.
            Tournament fresh;
            for (int g = 0; g < GroupCount; ++g)
                fresh.GroupChange(g);
            reload(f.t, fresh);
            const QString diff = difference(f.t, fresh);
            QVERIFY2(diff.isEmpty(), qPrintable(u"after step %1: %2"_s.arg(step).arg(diff)));
        }
    }
}

QTEST_GUILESS_MAIN(TestKnockout)
#include "test_knockout.moc"
