// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edition window compared with the edition's real results: every match the real results hold
// coloured by what the prediction earns, the line that says why in the match's hint, the total at
// the menu bar's end, in three languages; the matches not played yet said so.

#include "editionwindow.h"
#include "../support/editions.h"

#include "ui/comparecolours.h"
#include "ui/scoreedit.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pronosto;
using namespace pronosto::ui;
using namespace pronosto::ui::testing;

namespace {

using G = scoring::Grade;

EditionBoxes emptyBoxes(const editions::Edition &edition)
{
    return EditionBoxes(size_t(edition.matches.size()));
}

void setMatch(EditionBoxes &boxes, int number, const QString &a, const QString &b)
{
    boxes[size_t(number - 1)].score[0] = a;
    boxes[size_t(number - 1)].score[1] = b;
}

// Four 2022 group matches predicted (the real results: Qatar-Ecuador 0-2, Senegal-Netherlands 0-2,
// England-Iran 6-2, USA-Wales 1-1): the exact score, the outcome, a miss, the goal difference.
EditionBoxes fourPredictions()
{
    EditionBoxes boxes = emptyBoxes(pronosto::testing::shippedEdition(2022));
    setMatch(boxes, 1, u"0"_s, u"2"_s);
    setMatch(boxes, 2, u"0"_s, u"1"_s);
    setMatch(boxes, 3, u"0"_s, u"1"_s);
    setMatch(boxes, 4, u"2"_s, u"2"_s);
    return boxes;
}

} // namespace

class TestUiEditionCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPlayedMatchIsColouredAndExplained_data();
    void everyPlayedMatchIsColouredAndExplained();
    void followsTypingAndTurnsOff();
    void matchesNotPlayedYetAreNotCompared();
    void nothingToCompareWithoutRealResults();
};

void TestUiEditionCompare::everyPlayedMatchIsColouredAndExplained_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("hints"); // matches 1 to 4
    // 3 + 1 + 0 + 2 points of the 249 the complete 2022 results allow (the test of the scheme works
    // it out); no group complete, so no team placed for a stage.
    QTest::newRow("English") << 0 << u"Points: 6 of 249 (exact 1, goal difference 1, outcome 1, teams reached 0)"_s
                             << QStringList{u"Actual result 0-2: 3 points (exact score)"_s,
                                            u"Actual result 0-2: 1 point (same outcome)"_s,
                                            u"Actual result 6-2: 0 points (another outcome)"_s,
                                            u"Actual result 1-1: 2 points (same goal difference)"_s};
    QTest::newRow("Spanish")
        << 1 << u"Puntos: 6 de 249 (exactos 1, diferencia de goles 1, desenlace 1, equipos clasificados 0)"_s
        << QStringList{u"Resultado real 0-2: 3 puntos (resultado exacto)"_s,
                       u"Resultado real 0-2: 1 punto (mismo desenlace)"_s,
                       u"Resultado real 6-2: 0 puntos (otro desenlace)"_s,
                       u"Resultado real 1-1: 2 puntos (misma diferencia de goles)"_s};
    QTest::newRow("French")
        << 2 << u"Points : 6 sur 249 (exacts 1, différence de buts 1, issue 1, équipes qualifiées 0)"_s
        << QStringList{u"Résultat réel 0-2 : 3 points (score exact)"_s, u"Résultat réel 0-2 : 1 point (même issue)"_s,
                       u"Résultat réel 6-2 : 0 point (autre issue)"_s,
                       u"Résultat réel 1-1 : 2 points (même différence de buts)"_s};
}

void TestUiEditionCompare::everyPlayedMatchIsColouredAndExplained()
{
    QFETCH(int, language);
    QFETCH(QString, status);
    QFETCH(QStringList, hints);
    EditionWindow w(pronosto::testing::shippedEdition(2022), fourPredictions());
    const QString match1 = w.matchHint(1);
    QVERIFY(match1.startsWith(u"Match 1, "_s));
    QVERIFY(!w.coloured(1, G::Exact));

    w.trigger(u"EditionCompare"_s);
    QVERIFY(w.find<QAction>(u"EditionCompare"_s)->isChecked());
    // Switched after the comparison is on: it follows the language.
    w.form->setLanguage(language);
    QCOMPARE(w.status(), status);
    const G grades[] = {G::Exact, G::Outcome, G::Miss, G::GoalDifference};
    for (int m = 1; m <= 4; ++m) {
        QVERIFY2(w.coloured(m, grades[m - 1]), qPrintable(u"match %1"_s.arg(m)));
        QCOMPARE(w.boxHint(m), hints[m - 1]);
        // The match's own hint keeps what it says and adds the line.
        QVERIFY2(w.matchHint(m).endsWith(u'\n' + hints[m - 1]), qPrintable(w.matchHint(m)));
        QCOMPARE(w.matchHint(m).count(u'\n'), 1);
    }
    // A match the prediction leaves empty is not compared: no colour, nothing to add.
    QVERIFY(w.coloured(5, G::NotCompared));
    QCOMPARE(w.boxHint(5), QString());
    QVERIFY(!w.matchHint(5).contains(u'\n'));
}

void TestUiEditionCompare::followsTypingAndTurnsOff()
{
    const editions::Edition &edition = pronosto::testing::shippedEdition(2022);
    EditionWindow w(edition, fourPredictions());
    w.trigger(u"EditionCompare"_s);
    const QString statusBefore = w.status();
    // The miss made exact: 3 more points, at once.
    w.type(u"Match3Score1"_s, u"6"_s);
    w.type(u"Match3Score2"_s, u"2"_s);
    QVERIFY(w.coloured(3, G::Exact));
    QCOMPARE(w.status(), u"Points: 9 of 249 (exact 2, goal difference 1, outcome 1, teams reached 0)"_s);
    QVERIFY(statusBefore != w.status());

    // The real results throughout earn all there is: 64 exact scores and 16 + 8 x 2 + 4 x 3 + 2 x 4
    // + 5 = 57 for the teams. Then the final (really 3-3, 4-2 on penalties) predicted 2-0 misses,
    // and the hint says the shoot-out too.
    w.trigger(u"EditionFillIn"_s);
    QCOMPARE(w.status(), u"Points: 249 of 249 (exact 64, goal difference 0, outcome 0, teams reached 57)"_s);
    w.type(u"Match64Score1"_s, u"2"_s);
    w.type(u"Match64Score2"_s, u"0"_s);
    QVERIFY(w.coloured(64, G::Miss));
    QCOMPARE(w.boxHint(64), u"Actual result 3-3 pen. 4-2: 0 points (another outcome)"_s);
    QCOMPARE(w.status(), u"Points: 246 of 249 (exact 63, goal difference 0, outcome 0, teams reached 57)"_s);
    // Undo brings the exact final back, and its colour: one step a box.
    w.trigger(u"EditionUndo"_s);
    w.trigger(u"EditionUndo"_s);
    QVERIFY(w.coloured(64, G::Exact));

    // Off: every box and hint as before, the total gone.
    const QString hint64 = w.matchHint(64).section(u'\n', 0, 0);
    w.trigger(u"EditionCompare"_s);
    QVERIFY(!w.find<QAction>(u"EditionCompare"_s)->isChecked());
    for (int m : {1, 3, 64}) {
        QVERIFY(w.coloured(m, G::NotCompared));
        QCOMPARE(w.boxHint(m), QString());
    }
    QCOMPARE(w.matchHint(64), hint64);
    QVERIFY(w.find<QLabel>(u"CompareStatusLbl"_s)->isHidden());
    // The match's hint follows a language switch while the comparison is off, and takes the
    // comparison's line again, once, when it is back on.
    w.form->setLanguage(1);
    QVERIFY(w.matchHint(64).startsWith(u"Partido 64, "_s));
    w.trigger(u"EditionCompare"_s);
    QCOMPARE(w.matchHint(64), w.matchHint(64).section(u'\n', 0, 0) + u"\nResultado real 3-3 pen. 4-2: 3 puntos (resultado exacto)"_s);
    w.form->setLanguage(0);
    QCOMPARE(w.matchHint(64).count(u'\n'), 1);
    QVERIFY(w.matchHint(64).startsWith(u"Match 64, "_s));
}

void TestUiEditionCompare::matchesNotPlayedYetAreNotCompared()
{
    // 2026, whose real results go to match 90: the rest is not compared, even where predicted.
    EditionWindow w(pronosto::testing::shippedEdition(2026), emptyBoxes(pronosto::testing::shippedEdition(2026)));
    w.trigger(u"EditionFillIn"_s);
    w.trigger(u"EditionCompare"_s);
    // 90 exact scores of 3; 32 teams in the round of 32, 16 in the round of 16 and 2 in the
    // quarter-finals: 32 + 16 + 2 x 2 = 52.
    QCOMPARE(w.status(), u"Points: 322 of 322 (exact 90, goal difference 0, outcome 0, teams reached 52)"_s);
    QVERIFY(w.coloured(90, G::Exact));
    w.type(u"Match91Score1"_s, u"1"_s);
    w.type(u"Match91Score2"_s, u"0"_s);
    for (int m : {91, 97, 104}) {
        QVERIFY2(w.coloured(m, G::NotCompared), qPrintable(u"match %1"_s.arg(m)));
        QCOMPARE(w.boxHint(m), u"No actual result yet: not compared"_s);
        QVERIFY(w.matchHint(m).endsWith(u"\nNo actual result yet: not compared"_s));
    }
    QCOMPARE(w.status(), u"Points: 322 of 322 (exact 90, goal difference 0, outcome 0, teams reached 52)"_s);
    w.form->setLanguage(2);
    QCOMPARE(w.boxHint(104), u"Pas encore de résultat réel : non comparé"_s);
}

void TestUiEditionCompare::nothingToCompareWithoutRealResults()
{
    editions::Edition unplayed = pronosto::testing::shippedEdition(2026);
    for (editions::Match &m : unplayed.matches)
        m.result.reset();
    EditionWindow w(unplayed, emptyBoxes(unplayed));
    QVERIFY(!w.find<QAction>(u"EditionCompare"_s)->isEnabled());
    QVERIFY(!w.find<QAction>(u"EditionScorePredictions"_s)->isEnabled());
    // The scheme can be set all the same, for a pool scored on the command line.
    QVERIFY(w.find<QAction>(u"EditionScoring"_s)->isEnabled());

    EditionWindow played(pronosto::testing::shippedEdition(2022), emptyBoxes(pronosto::testing::shippedEdition(2022)));
    QVERIFY(played.find<QAction>(u"EditionCompare"_s)->isEnabled());
    QVERIFY(played.find<QAction>(u"EditionScorePredictions"_s)->isEnabled());
}

QTEST_MAIN(TestUiEditionCompare)
#include "test_ui_edition_compare.moc"
