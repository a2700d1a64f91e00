// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What separates each team of a group table from the next: read from the figures of the ranking
// that wrote the table, never ranked again, and said in three languages.

#include "../support/explanationcases.h"

#include "lang/explanationhint.h"
#include "lang/translator.h"
#include "model/explanation.h"
#include "model/tournament.h"

#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

constexpr int GroupA = 0;

// Group A's results, "a-b" per match 1..6; a side left empty is a box left empty.
void enterGroupA(Tournament &t, const QStringList &results)
{
    for (int m = 1; m <= results.size(); ++m) {
        const QStringList sides = results[m - 1].split(u'-');
        t.setGroupScore(GroupA, m, 1, sides.value(0));
        t.setGroupScore(GroupA, m, 2, sides.value(1));
    }
}

QStringList tableOf(const Tournament &t, int group)
{
    QStringList names;
    for (int place = 1; place <= PlacesPerGroup; ++place)
        names << t.groupName(group, place);
    return names;
}

// "criterion upper lower teams" for each of the three neighbours, the teams by name.
QStringList separationsOf(const Tournament &t, int group)
{
    const auto separations = explainGroup(t, group);
    if (!separations)
        return {};
    QStringList lines;
    for (const Separation &s : *separations) {
        QStringList names;
        for (int place : s.concerned)
            names << t.groupName(group, place);
        lines << criterionWord(s.criterion).toString() % u' ' % QString::number(s.upper) % u' '
                     % QString::number(s.lower) % u' ' % names.join(u',');
    }
    return lines;
}

struct Language
{
    Tournament tournament;
    Preferences preferences;
    lang::RecordingLanguageView view;
    lang::Translator translator{preferences, tournament, view, lang::DateTimeForms(QLocale::c())};

    explicit Language(int language)
    {
        preferences.Language = language;
        translator.ApplyLanguage();
    }
};

} // namespace

class TestExplanation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separatesEachPlaceByTheRankingsOwnFigures_data();
    void separatesEachPlaceByTheRankingsOwnFigures();
    void nothingWhileTheTableWasNeverWritten();
    void aStoppedComputationIsExplainedAsItsTableStands();
    void hintsInThreeLanguages_data();
    void hintsInThreeLanguages();
    void namesAreJoinedAsTheLanguageDoes_data();
    void namesAreJoinedAsTheLanguageDoes();
};

void TestExplanation::separatesEachPlaceByTheRankingsOwnFigures_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("separations");
    // "criterion upper lower teams", as separationsOf() writes them.
    for (const testing::ExplanationCase &c : testing::groupAExplanationCases()) {
        QStringList separations;
        for (const testing::ExpectedSeparation &s : c.separations)
            separations << s.criterion % u' ' % QString::number(s.upper) % u' ' % QString::number(s.lower) % u' '
                               % s.concerned.join(u',');
        QTest::newRow(c.name) << c.results << c.table << separations;
    }
}

void TestExplanation::separatesEachPlaceByTheRankingsOwnFigures()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, table);
    QFETCH(QStringList, separations);
    Tournament t;
    enterGroupA(t, results);
    QCOMPARE(tableOf(t, GroupA), table);
    QCOMPARE(separationsOf(t, GroupA), separations);
}

void TestExplanation::nothingWhileTheTableWasNeverWritten()
{
    Tournament t;
    QVERIFY(!explainGroup(t, 1));
    QCOMPARE(lang::placeHint(t, 1, 1, lang::English), QString());
    // Emptying the only filled box leaves a written table of an empty group: all level.
    t.setGroupScore(1, 1, 1, u"2"_s);
    t.setGroupScore(1, 1, 1, QString());
    QCOMPARE(separationsOf(t, 1), (QStringList{u"level 0 0 "_s, u"level 0 0 "_s, u"level 0 0 "_s}));
}

void TestExplanation::aStoppedComputationIsExplainedAsItsTableStands()
{
    // A box that holds no number stops the computation after the plain ranking of the matches
    // before it; the table shows that ranking, and so does the explanation.
    Tournament t;
    enterGroupA(t, {u"2-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s});
    enterGroupA(t, {u"1-0"_s, u"0-1"_s, u"x1-1"_s});
    QCOMPARE(tableOf(t, GroupA), (QStringList{u"France"_s, u"Denmark"_s, u"Uruguay"_s, u"Senegal"_s}));
    QCOMPARE(separationsOf(t, GroupA), (QStringList{u"level 0 0 "_s, u"points 3 0 "_s, u"level 0 0 "_s}));
}

void TestExplanation::hintsInThreeLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("hint");

    const QStringList block{u"1-0"_s, u"0-3"_s, u"0-2"_s, u"3-1"_s, u"1-0"_s, u"2-1"_s};
    QTest::newRow("en, three in the block") << int(lang::English) << block << 1
        << u"Above France:\rlevel on points, goal difference and goals scored;\rbetter goal difference in the "
           u"matches among Senegal, France and Denmark: +1 against 0"_s;
    QTest::newRow("es, three in the block") << int(lang::Spanish) << block << 1
        << u"Por delante de Francia:\rigualados en puntos, diferencia de goles y goles a favor;\rmejor diferencia "
           u"de goles en los partidos entre Senegal, Francia y Dinamarca: +1 contra 0"_s;
    QTest::newRow("fr, three in the block") << int(lang::French) << block << 1
        << u"Devant France :\rà égalité de points, de différence de buts et de buts marqués ;\rmeilleure "
           u"différence de buts dans les matches entre Sénégal, France et Danemark : +1 contre 0"_s;

    // Place 4 looks at the team above.
    const QStringList twoTies{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s};
    QTest::newRow("en, last place") << int(lang::English) << twoTies << 4
        << u"Below Uruguay:\rlevel on points, goal difference and goals scored;\rfewer points in the matches "
           u"among Uruguay and France: 0 against 3"_s;
    QTest::newRow("es, last place") << int(lang::Spanish) << twoTies << 4
        << u"Por detrás de Uruguay:\rigualados en puntos, diferencia de goles y goles a favor;\rmenos puntos en "
           u"los partidos entre Uruguay y Francia: 0 contra 3"_s;
    QTest::newRow("fr, last place") << int(lang::French) << twoTies << 4
        << u"Derrière Uruguay :\rà égalité de points, de différence de buts et de buts marqués ;\rmoins de points "
           u"dans les matches entre Uruguay et France : 0 contre 3"_s;
    QTest::newRow("en, more points") << int(lang::English) << twoTies << 2
        << u"Above Uruguay:\rmore points: 6 against 3"_s;

    const QStringList circle{u"1-0"_s, u"0-1"_s, u"0-1"_s, u"1-0"_s, u"1-0"_s, u"1-0"_s};
    QTest::newRow("en, level") << int(lang::English) << circle << 1
        << u"Above Denmark:\rlevel on every criterion: they stay in the order the ranking leaves them; no lot is "
           u"drawn"_s;
    QTest::newRow("es, level") << int(lang::Spanish) << circle << 1
        << u"Por delante de Dinamarca:\rigualados en todos los criterios: quedan en el orden en que los deja la "
           u"clasificación; no se sortea"_s;
    QTest::newRow("fr, level") << int(lang::French) << circle << 1
        << u"Devant Danemark :\rà égalité sur tous les critères : ils restent dans l'ordre où le classement les "
           u"laisse ; pas de tirage au sort"_s;

    const QStringList threeOnPoints{u"0-1"_s, u"0-2"_s, u"2-1"_s, u"2-1"_s, u"0-1"_s, u"2-0"_s};
    QTest::newRow("fr, more points") << int(lang::French) << threeOnPoints << 3
        << u"Devant Uruguay :\rplus de points : 6 contre 0"_s;
    QTest::newRow("es, goal difference") << int(lang::Spanish) << threeOnPoints << 2
        << u"Por delante de Francia:\rmejor diferencia de goles: +2 contra +1"_s;
    const QStringList pairs{u"1-2"_s, u"1-2"_s, u"0-0"_s, u"0-0"_s, u"0-1"_s, u"1-2"_s};
    QTest::newRow("en, goals scored") << int(lang::English) << pairs << 2
        << u"Above France:\rmore goals scored: 3 against 2"_s;
    const QStringList goalsAmongTied{u"1-1"_s, u"2-1"_s, u"0-1"_s, u"0-0"_s, u"2-3"_s, u"2-2"_s};
    QTest::newRow("es, goals scored among the tied teams") << int(lang::Spanish) << goalsAmongTied << 2
        << u"Por delante de Francia:\rigualados en puntos, diferencia de goles y goles a favor;\rmás goles a favor "
           u"en los partidos entre Senegal, Uruguay y Francia: 2 contra 1"_s;
}

void TestExplanation::hintsInThreeLanguages()
{
    QFETCH(int, language);
    QFETCH(QStringList, results);
    QFETCH(int, place);
    QFETCH(QString, hint);
    Language l(language);
    enterGroupA(l.tournament, results);
    QCOMPARE(lang::placeHint(l.tournament, GroupA, place, language), hint);
}

void TestExplanation::namesAreJoinedAsTheLanguageDoes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("joined");
    QTest::newRow("two") << int(lang::English) << QStringList{u"Mexico"_s, u"Italy"_s} << u"Mexico and Italy"_s;
    QTest::newRow("four") << int(lang::French) << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s} << u"A, B, C et D"_s;
    QTest::newRow("es y") << int(lang::Spanish) << QStringList{u"Croacia"_s, u"México"_s} << u"Croacia y México"_s;
    QTest::newRow("es e before i") << int(lang::Spanish) << QStringList{u"México"_s, u"Italia"_s}
                                   << u"México e Italia"_s;
}

void TestExplanation::namesAreJoinedAsTheLanguageDoes()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    QFETCH(QString, joined);
    QCOMPARE(lang::joinNames(names, language), joined);
}

QTEST_GUILESS_MAIN(TestExplanation)
#include "test_explanation.moc"
