// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What separates each place of an edition's table from the next, as --explain gives it: the
// criterion of the edition's own order, its two figures, and the teams it concerns in table order.

#include "model/editionexplanation.h"
#include "../support/editions.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace pronosto;

namespace {

int teamIndex(const EditionTournament &t, const QString &id)
{
    for (int k = 0; k < t.edition().teams.size(); ++k) {
        if (t.edition().teams[k].id == id)
            return k;
    }
    return -1;
}

// Scores a group's matches by the draw-order places of their teams (0 first).
void score(EditionTournament &t, int group, const std::function<std::pair<int, int>(int, int)> &goals)
{
    const EditionTournament::Group &g = t.group(group);
    for (int number : g.matches) {
        const editions::Match &m = t.edition().matches[number - 1];
        const int p1 = int(g.teams.indexOf(teamIndex(t, m.sides[0].team)));
        const int p2 = int(g.teams.indexOf(teamIndex(t, m.sides[1].team)));
        const auto [a, b] = goals(p1, p2);
        t.setScore(number, 1, QString::number(a));
        t.setScore(number, 2, QString::number(b));
    }
}

// "word upper:lower [concerned draw places]" for each place but the last.
QStringList describe(const EditionTournament &t, int group)
{
    const QList<int> &draw = t.group(group).teams;
    QStringList out;
    for (const ExplainedPlace &e : explainEditionGroup(t, group)) {
        if (!e.separation)
            continue;
        QString s = editionSeparationWord(*e.separation).toString();
        if (!e.separation->level)
            s += u" %1:%2"_s.arg(e.separation->upper).arg(e.separation->lower);
        QStringList concerned;
        for (int team : e.concerned)
            concerned << QString::number(draw.indexOf(team));
        if (!concerned.isEmpty())
            s += u" [" + concerned.join(u',') + u']';
        out << s;
    }
    return out;
}

// A cycle among the first three: 0 beat 1 2-0, 1 beat 2 1-0, 2 beat 0 1-0; each beat 3 1-0.
std::pair<int, int> cycle(int a, int b)
{
    const auto won = [](int x, int y) {
        return (x == 0 && y == 1) || (x == 1 && y == 2) || (x == 2 && y == 0) || (x < 3 && y == 3);
    };
    const int margin = (a == 0 && b == 1) || (a == 1 && b == 0) ? 2 : 1;
    if (won(a, b))
        return {margin, 0};
    return {0, margin};
}

} // namespace

class TestEditionExplanation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separations_data();
    void separations();
};

void TestEditionExplanation::separations_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("goalless"); // else the cycle
    QTest::addColumn<QStringList>("expected");
    // Three level on 6 points. 2026 goes to their matches: goal difference among them 0 +1, 2 0,
    // 1 -1, so 0, 2, 1, each line naming the three in table order. 2022 looks at goal difference
    // overall first: 0 +2 (3-1), 2 +1 (2-1), 1 0 (2-2).
    QTest::newRow("2026 cycle") << 2026 << false
                                << QStringList{u"tie-goal-difference 1:0 [0,2,1]"_s,
                                               u"tie-goal-difference 0:-1 [0,2,1]"_s, u"points 6:0"_s};
    QTest::newRow("2022 cycle") << 2022 << false
                                << QStringList{u"goal-difference 2:1"_s, u"goal-difference 1:0"_s,
                                               u"points 6:0"_s};
    // Every match drawn 0-0: level on all a prediction knows; the criterion that would decide,
    // no figure, the four concerned in draw order.
    QTest::newRow("2022 goalless") << 2022 << true
                                   << QStringList(3, u"fair-play [0,1,2,3]"_s);
    // The order of 2002's file names nothing beyond head-to-head goals: simply level.
    QTest::newRow("2002 goalless") << 2002 << true
                                   << QStringList(3, u"level"_s);
}

void TestEditionExplanation::separations()
{
    QFETCH(int, year);
    QFETCH(bool, goalless);
    QFETCH(QStringList, expected);
    EditionTournament t(pronosto::testing::shippedEdition(year));
    QVERIFY(explainEditionGroup(t, 0).isEmpty()); // nothing played yet
    score(t, 0, goalless ? [](int, int) { return std::pair(0, 0); } : cycle);
    QCOMPARE(describe(t, 0), expected);
}

QTEST_GUILESS_MAIN(TestEditionExplanation)
#include "test_editionexplanation.moc"
