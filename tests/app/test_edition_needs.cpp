// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pronosto --needs on a results file of another edition (2026), as a user runs it: the file made
// with --new, scores typed into it, the answer read back.

#include "../support/privatehome.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using pronosto::testing::ProgramRun;

namespace {

// Made-up predictions: each group's results in the order of play ("" for an open match). Every
// group after its second round; in group A, Mexico 2-0 South Africa, South Korea 1-1 Czech
// Republic, Czech Republic 0-1 South Africa, Mexico 1-2 South Korea.
const QStringList SecondRound = {u"A:2-0,1-1,0-1,1-2,,"_s, u"B:1-0,2-2,0-0,1-3,,"_s, u"C:3-1,0-0,1-1,2-0,,"_s,
                                 u"D:0-2,1-1,2-1,0-0,,"_s, u"E:4-0,1-0,0-1,2-2,,"_s, u"F:1-1,0-2,1-0,3-1,,"_s,
                                 u"G:2-1,1-1,0-0,1-0,,"_s, u"H:0-0,2-1,1-3,1-1,,"_s, u"I:1-2,0-1,2-0,1-1,,"_s,
                                 u"J:3-0,1-2,0-1,2-1,,"_s, u"K:1-1,1-1,2-0,0-3,,"_s, u"L:2-2,0-1,1-0,2-0,,"_s};
// The same played out.
const QStringList PlayedOut = {u"A:2-0,1-1,0-1,1-2,1-1,0-2"_s, u"B:1-0,2-2,0-0,1-3,2-1,1-1"_s,
                               u"C:3-1,0-0,1-1,2-0,0-1,2-2"_s, u"D:0-2,1-1,2-1,0-0,1-0,0-3"_s,
                               u"E:4-0,1-0,0-1,2-2,1-1,2-0"_s, u"F:1-1,0-2,1-0,3-1,0-0,1-2"_s,
                               u"G:2-1,1-1,0-0,1-0,2-2,0-1"_s, u"H:0-0,2-1,1-3,1-1,1-0,2-0"_s,
                               u"I:1-2,0-1,2-0,1-1,3-0,0-0"_s, u"J:3-0,1-2,0-1,2-1,1-1,1-0"_s,
                               u"K:1-1,1-1,2-0,0-3,2-1,0-2"_s, u"L:2-2,0-1,1-0,2-0,0-0,3-1"_s};

} // namespace

class TestEditionNeeds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void needsIsReadBack_data();
    void needsIsReadBack();
    void needsOfAnUnknownTeam();
    void needsAfterTheGroups();
    void needsOfAnEditionNotKnown();

private:
    // A new 2026 file in the language, with the groups' scores typed in.
    QString predictions(const QStringList &groups, int language)
    {
        return m_home.predictions(u"2026"_s, groups, language);
    }

    pronosto::testing::PrivateHome m_home;
};

void TestEditionNeeds::initTestCase()
{
    QVERIFY2(m_home.isValid(), qPrintable(m_home.program()));
}

// Beating Mexico, the Czech Republic are second if South Korea beat South Africa, else second or
// third (and then the other groups decide); otherwise last.
void TestEditionNeeds::needsIsReadBack_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("firstSentence");
    QTest::addColumn<QByteArray>("heading");
    QTest::addColumn<QList<QByteArray>>("places");
    QTest::addColumn<QList<QByteArray>>("thirds");
    const QList<QByteArray> places = {"2,3", "3", "2", "4", "4", "4", "4", "4", "4"};
    const QList<QByteArray> english = {"other groups", "enough,other groups", "", "", "", "", "", "", ""};
    QTest::newRow("English name, English file")
        << u"Czech Republic"_s << 0 << "Whether Czech Republic go through depends on the open matches."_ba
        << "Czech Republic - Mexico\tSouth Africa - South Korea\tPlaces\tThird place"_ba << places << english;
    QTest::newRow("French name, Spanish file")
        << u"tchéquie"_s << 1 << "La clasificación de Chequia depende de los partidos pendientes."_ba
        << "Chequia - México\tSudáfrica - Corea\tPuestos\tTercer puesto"_ba << places
        << QList<QByteArray>{"otros grupos", "basta,otros grupos", "", "", "", "", "", "", ""};
    QTest::newRow("Spanish name, French file")
        << u"Chequia"_s << 2 << "La qualification de la Tchéquie dépend des matches restants."_ba
        << "Tchéquie - Mexique\tAfrique du Sud - Corée du Sud\tPlaces\tTroisième place"_ba << places
        << QList<QByteArray>{"autres groupes", "suffit,autres groupes", "", "", "", "", "", "", ""};
}

void TestEditionNeeds::needsIsReadBack()
{
    QFETCH(QString, team);
    QFETCH(int, language);
    QFETCH(QByteArray, firstSentence);
    QFETCH(QByteArray, heading);
    QFETCH(QList<QByteArray>, places);
    QFETCH(QList<QByteArray>, thirds);
    const QString results = predictions(SecondRound, language);
    QVERIFY(!results.isEmpty());
    const ProgramRun r = m_home.run({u"--needs"_s, team, u"--results"_s, results});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.endsWith('\n'));
    // The sentences, an empty line, the table.
    const qsizetype gap = r.out.indexOf("\n\n");
    QVERIFY(gap > 0);
    const QList<QByteArray> sentences = r.out.left(gap).split('\n');
    QCOMPARE(sentences.first(), firstSentence);
    QCOMPARE(sentences.size(), 4);
    for (const QByteArray &sentence : sentences)
        QVERIFY2(sentence.endsWith('.'), sentence.constData());
    const QList<QByteArray> table = r.out.mid(gap + 2).chopped(1).split('\n');
    QCOMPARE(table.first(), heading);
    QCOMPARE(table.size(), 1 + 9);
    // Czech Republic-Mexico varies slowest; 1, X, 2 each.
    const char marks[] = {'1', 'X', '2'};
    for (int c = 0; c < 9; ++c) {
        const QList<QByteArray> fields = table[c + 1].split('\t');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QByteArray(1, marks[c / 3]));
        QCOMPARE(fields[1], QByteArray(1, marks[c % 3]));
        QCOMPARE(fields[2], places[c]);
        QCOMPARE(fields[3], thirds[c]);
    }
}

void TestEditionNeeds::needsOfAnUnknownTeam()
{
    const QString results = predictions(SecondRound, 0);
    const ProgramRun r = m_home.run({u"--needs"_s, u"Atlantis"_s, u"--results"_s, results});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    const QList<QByteArray> lines = r.err.trimmed().split('\n');
    QCOMPARE(lines.first(),
             "pronosto: no team of the 2026 edition is called \"Atlantis\"; its teams are, in English, Spanish and "
             "French:"_ba);
    QCOMPARE(lines.size(), 1 + 48);
    QVERIFY(lines.contains("Ivory Coast\tC\xc3\xb4te d'Ivoire\tC\xc3\xb4te d'Ivoire"_ba));
    // A 2002 team that did not come to 2026 is no name of this file.
    QCOMPARE(m_home.run({u"--needs"_s, u"Slovenia"_s, u"--results"_s, results}).status, 2);
}

void TestEditionNeeds::needsAfterTheGroups()
{
    const ProgramRun r = m_home.run({u"--needs"_s, u"Corea"_s, u"--results"_s, predictions(PlayedOut, 0)});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, "South Korea finished 1st in group A and go through.\n"
                    "Next: match 79 (Round of 32) against Spain, on 30 June in Mexico City.\n"
                    "If they win: match 92 (Round of 16) against Uzbekistan or Croatia.\n\n"
                    "Places\tThird place\n1\t\n"_ba);
}

void TestEditionNeeds::needsOfAnEditionNotKnown()
{
    // A file naming an edition this program does not have: said so, nothing on standard output.
    const QString path =
        m_home.write(u"2030.ini"_s, "[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\nEdition=2030\n");
    QVERIFY(!path.isEmpty());
    const ProgramRun r = m_home.run({u"--needs"_s, u"Mexico"_s, u"--results"_s, path});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.contains("2030 edition, which this program does not know"), r.err.constData());
}

QTEST_GUILESS_MAIN(TestEditionNeeds)
#include "test_edition_needs.moc"
