// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a team needs, in words: the sentences in the three languages and the table. Whether what
// they say is right is checked against brute force in tests/model/test_needs.cpp; here, that it
// is said right.

#include "lang/needssentences.h"
#include "model/groupneeds.h"
#include "model/tournament.h"

#include <QFile>
#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

// Group A on the morning of 11 June 2002 (France 0-1 Senegal, Uruguay 1-2 Denmark, Denmark 1-1
// Senegal, France 0-0 Uruguay), or made-up results: "a-b" per match, "" for an open one.
struct Situation
{
    Tournament tournament;
    explicit Situation(int group, const QStringList &results)
    {
        for (int m = 1; m <= results.size(); ++m) {
            const QStringList sides = results[m - 1].split(u'-');
            if (sides.size() == 2) {
                tournament.setGroupScore(group, m, 1, sides[0]);
                tournament.setGroupScore(group, m, 2, sides[1]);
            }
        }
    }
    QStringList sentences(int team, int language) const
    {
        const needs::GroupPlace place = needs::groupOfTeam(team);
        return lang::needsSentences(needs::analyseTeam(tournament, team),
                                    needs::groupSituation(tournament, place.group), groupLetter(place.group),
                                    language);
    }
    QStringList table(int team, int language) const
    {
        const needs::GroupPlace place = needs::groupOfTeam(team);
        return lang::needsTableLines(needs::analyseTeam(tournament, team),
                                     needs::groupSituation(tournament, place.group), language);
    }
};

const QStringList RealGroupA = {u"0-1"_s, u"1-2"_s, u"1-1"_s, u"0-0"_s, {}, {}};
constexpr int France = 11;
constexpr int Senegal = 23;
constexpr int Usa = 32;

} // namespace

class TestNeedsSentences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realGroupA_data();
    void realGroupA();
    void frenchAgreesWithAPluralName();
    void unlessWhereThatIsShorter();
    void whenTheGroupIsOver();
    void tableOfOutcomeClasses();
    void fewerGoalsAreSaid();
    void teamByNameInAnyLanguage();
    void pathAfterTheGroups_data();
    void pathAfterTheGroups();
};

void TestNeedsSentences::realGroupA_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Senegal, English")
        << Senegal << 0
        << QStringList{u"Whether Senegal go through depends on the open matches."_s,
                       u"They can still finish 1st, 2nd, 3rd or 4th."_s,
                       u"If Senegal do not lose to Uruguay, they go through; if they lose, they may go through if "
                       u"France beat Denmark, depending on the goals."_s};
    QTest::newRow("Senegal, Spanish")
        << Senegal << 1
        << QStringList{u"La clasificación de Senegal depende de los partidos pendientes."_s,
                       u"Todavía puede terminar en el puesto 1, 2, 3 o 4."_s,
                       u"Si Senegal no pierde con Uruguay, se clasifica; si pierde, puede clasificarse si Francia "
                       u"gana a Dinamarca, según los goles."_s};
    QTest::newRow("Senegal, French")
        << Senegal << 2
        << QStringList{u"La qualification du Sénégal dépend des matches restants."_s,
                       u"Il peut encore terminer à la 1re, 2e, 3e ou 4e place."_s,
                       u"Si le Sénégal ne perd pas contre l'Uruguay, il se qualifie ; s'il perd, il peut se "
                       u"qualifier si la France bat le Danemark, selon les buts."_s};
    QTest::newRow("France, English")
        << France << 0
        << QStringList{u"Whether France go through depends on the open matches."_s,
                       u"They can still finish 1st, 2nd, 3rd or 4th."_s,
                       u"If France beat Denmark, they go through if they win by 2 goals or more and Senegal do "
                       u"not lose to Uruguay, and may go through if Uruguay beat Senegal, depending on the goals; "
                       u"if they do not win, they are out."_s};
    QTest::newRow("France, Spanish")
        << France << 1
        << QStringList{u"La clasificación de Francia depende de los partidos pendientes."_s,
                       u"Todavía puede terminar en el puesto 1, 2, 3 o 4."_s,
                       u"Si Francia gana a Dinamarca, se clasifica si gana por 2 goles o más y Senegal no pierde "
                       u"con Uruguay, y puede clasificarse si Uruguay gana a Senegal, según los goles; si no gana, "
                       u"queda fuera."_s};
    QTest::newRow("France, French")
        << France << 2
        << QStringList{u"La qualification de la France dépend des matches restants."_s,
                       u"Elle peut encore terminer à la 1re, 2e, 3e ou 4e place."_s,
                       u"Si la France bat le Danemark, elle se qualifie si elle gagne par 2 buts d'écart ou plus "
                       u"et si le Sénégal ne perd pas contre l'Uruguay, et peut se qualifier si l'Uruguay bat le "
                       u"Sénégal, selon les buts ; si elle ne gagne pas, elle est éliminée."_s};
}

void TestNeedsSentences::realGroupA()
{
    QFETCH(int, team);
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    QCOMPARE(Situation(0, RealGroupA).sentences(team, language), expected);
}

void TestNeedsSentences::frenchAgreesWithAPluralName()
{
    // Group D on 14 June 2002: South Korea 2-0 Poland, USA 3-2 Portugal, South Korea 1-1 USA,
    // Portugal 4-0 Poland (the public record, as for group A).
    const Situation d(3, {u"2-0"_s, u"3-2"_s, u"1-1"_s, u"4-0"_s, {}, {}});
    const QStringList french = d.sentences(Usa, 2);
    QCOMPARE(french.value(0), u"La qualification des États-Unis dépend des matches restants."_s);
    QCOMPARE(french.value(1), u"Ils peuvent encore terminer à la 1re, 2e ou 3e place."_s);
    QVERIFY2(french.value(2).startsWith(u"Si les États-Unis ne perdent pas contre la Pologne, ils se qualifient ; "
                                        u"s'ils perdent, ils se qualifient si la Corée du Sud bat le Portugal"_s),
             qPrintable(french.value(2)));
}

void TestNeedsSentences::unlessWhereThatIsShorter()
{
    // France has played its three matches; of the nine ways the other two can end, two keep it out.
    const Situation s(0, {u"0-0"_s, {}, u"0-0"_s, u"2-0"_s, u"1-0"_s, {}});
    QCOMPARE(s.sentences(France, 0).value(2),
             u"France go through unless Uruguay do not beat Denmark and Senegal beat Uruguay, or Uruguay and "
             u"Denmark draw and Uruguay beat Senegal by 3 goals or more."_s);
    QCOMPARE(s.sentences(France, 1).value(2),
             u"Francia se clasifica salvo si Uruguay no gana a Dinamarca y Senegal gana a Uruguay o si Uruguay y "
             u"Dinamarca empatan y Uruguay gana a Senegal por 3 goles o más."_s);
    QCOMPARE(s.sentences(France, 2).value(2),
             u"La France se qualifie sauf si l'Uruguay ne bat pas le Danemark et si le Sénégal bat l'Uruguay ou si "
             u"l'Uruguay et le Danemark font match nul et si l'Uruguay bat le Sénégal par 3 buts d'écart ou plus."_s);
}

void TestNeedsSentences::whenTheGroupIsOver()
{
    // Group A as it ended: Denmark 2-0 France, Senegal 3-3 Uruguay.
    const Situation s(0, {u"0-1"_s, u"1-2"_s, u"1-1"_s, u"0-0"_s, u"2-0"_s, u"3-3"_s});
    QCOMPARE(s.sentences(Senegal, 0), QStringList{u"Senegal finished 2nd in group A and go through."_s});
    QCOMPARE(s.sentences(France, 1), QStringList{u"Francia terminó en el puesto 4 del grupo A y queda fuera."_s});
    QCOMPARE(s.sentences(France, 2),
             QStringList{u"La France a terminé à la 4e place du groupe A et est éliminée."_s});
    QCOMPARE(s.table(France, 0), (QStringList{u"Places"_s, u"4"_s}));
}

void TestNeedsSentences::tableOfOutcomeClasses()
{
    const QStringList lines = Situation(0, RealGroupA).table(Senegal, 2);
    QCOMPARE(lines,
             (QStringList{u"Danemark - France\tSénégal - Uruguay\tPlaces"_s, u"1\t1\t1,2"_s, u"1\tX\t2"_s,
                          u"1\t2\t3"_s, u"X\t1\t1"_s, u"X\tX\t1,2"_s, u"X\t2\t3"_s, u"2\t1\t1"_s, u"2\tX\t1"_s,
                          u"2\t2\t2,3,4"_s}));
    QCOMPARE(lang::placesText(0b1010), u"2,4"_s);
}

void TestNeedsSentences::fewerGoalsAreSaid()
{
    const QStringList english = Situation(0, {}).sentences(Senegal, 0);
    QCOMPARE(english.constLast(),
             u"With 6 matches open, scores of 0 to 1 goals a side were examined, not up to 6: outcomes that need "
             u"more goals are left out."_s);
    QVERIFY(!Situation(0, RealGroupA).sentences(Senegal, 0).constLast().contains(u"examined"_s));
}

void TestNeedsSentences::teamByNameInAnyLanguage()
{
    QCOMPARE(lang::teamByName(u"Senegal"_s), Senegal);
    QCOMPARE(lang::teamByName(u"sénégal"_s), Senegal);
    QCOMPARE(lang::teamByName(u"EEUU"_s), Usa);
    QCOMPARE(lang::teamByName(u"  Corée du Sud "_s), 26);
    QCOMPARE(lang::teamByName(u"Atlantis"_s), 0);
    QCOMPARE(lang::teamByName(QString()), 0);
}

void TestNeedsSentences::pathAfterTheGroups_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << 0
                             << QStringList{u"Senegal finished 2nd in group A and go through."_s,
                                            u"Next: the 1/8 final against Sweden, on 16 June in Oita (Japan)."_s,
                                            u"If they win: the 1/4 final against Japan or Turkey."_s};
    QTest::newRow("Spanish") << 1
                             << QStringList{u"Senegal terminó en el puesto 2 del grupo A y se clasifica."_s,
                                            u"Próximo partido: el octavo de final contra Suecia, el 16 de junio en "
                                            u"Oita (Japón)."_s,
                                            u"Si gana: el cuarto de final contra Japón o Turquía."_s};
    QTest::newRow("French") << 2
                            << QStringList{u"Le Sénégal a terminé à la 2e place du groupe A et est qualifié."_s,
                                           u"Prochain match : le huitième de finale contre la Suède, le 16 juin à "
                                           u"Oita (Japon)."_s,
                                           u"S'il gagne : le quart de finale contre le Japon ou la Turquie."_s};
}

void TestNeedsSentences::pathAfterTheGroups()
{
    // The real group stage of 2002 (built into the program), no knockout match entered yet.
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    QFile file(QStringLiteral(PRONOSTO_ACTUAL_RESULTS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Tournament t;
    int group = -1;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u"[GROUP "_s))
            group = line.at(7).unicode() - u'A';
        else if (line.startsWith(u'['))
            group = -1;
        else if (group >= 0 && line.startsWith(u"Game"_s)) {
            const QStringList sides = line.section(u'=', 1).split(u'-');
            t.setGroupScore(group, line.mid(4, 1).toInt(), 1, sides.value(0));
            t.setGroupScore(group, line.mid(4, 1).toInt(), 2, sides.value(1));
        }
    }
    const lang::NeedsAnswer answer = lang::programNeeds(t, Senegal, language);
    QCOMPARE(answer.sentences, expected);
    QCOMPARE(answer.table.size(), 2);
}

QTEST_GUILESS_MAIN(TestNeedsSentences)
#include "test_needssentences.moc"
