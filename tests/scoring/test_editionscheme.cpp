// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edition's scoring scheme: the most points its real results allow, the keys its scoring dialog
// shows, and the section SCORING its file keeps them in.

#include "../support/bytes.h"

#include "persistence/editionresults.h"
#include "persistence/inidocument.h"
#include "scoring/editionscoring.h"
#include "scoring/pool.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

editions::Edition builtIn(int year)
{
    const editions::ReadResult read = editions::readEditionFile(u":/editions/%1.json"_s.arg(year));
    if (!read.edition)
        qFatal("%s", qUtf8Printable(read.error));
    return *read.edition;
}

scoring::EditionScheme scheme(int exact, int goalDifference, int outcome, int round32, int final8, int champion)
{
    scoring::EditionScheme s;
    s.base.Exact = exact;
    s.base.GoalDifference = goalDifference;
    s.base.Outcome = outcome;
    s.Round32Team = round32;
    s.base.Final8Team = final8;
    s.base.Champion = champion;
    return s;
}

} // namespace

class TestEditionScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maximumWorkedOutByHand_data();
    void maximumWorkedOutByHand();
    void rowsFollowTheEditionsStages();
    void savedSectionReadsBackAsTheScorerReadsIt_data();
    void savedSectionReadsBackAsTheScorerReadsIt();
};

void TestEditionScheme::maximumWorkedOutByHand_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<scoring::EditionScheme>("scheme");
    QTest::addColumn<int>("maximum");
    // 2026, real results for matches 1 to 90: the 72 group matches, the 16 of the round of 32 and
    // the first two of the round of 16 (89 and 90, whose winners meet in quarter-final 97). So 90
    // matches, 32 teams in the round of 32, 16 in the round of 16, 2 in the quarter-finals, none
    // further and no champion. Final4Team keeps its default 2.
    // Defaults: 90 x 3 + 32 x 1 + 16 x 1 + 2 x 2 = 270 + 32 + 16 + 4 = 322.
    QTest::newRow("2026, defaults") << 2026 << scoring::EditionScheme() << 322;
    // Exact 5, round of 32 2, round of 16 3: 90 x 5 + 32 x 2 + 16 x 3 + 2 x 2 = 450 + 64 + 48 + 4 = 566.
    QTest::newRow("2026, round of 32 paid") << 2026 << scheme(5, 2, 1, 2, 3, 5) << 566;
    // The best a match earns counts, here the outcome's 4: 90 x 4 + 32 + 16 + 4 = 412.
    QTest::newRow("2026, outcome pays best") << 2026 << scheme(1, 1, 4, 1, 1, 5) << 412;
    // 2022, complete: 64 matches, 16 teams in the round of 16, 8, 4 and 2 further, the champion.
    // Defaults: 64 x 3 + 16 x 1 + 8 x 2 + 4 x 3 + 2 x 4 + 5 = 192 + 16 + 16 + 12 + 8 + 5 = 249.
    QTest::newRow("2022, defaults") << 2022 << scoring::EditionScheme() << 249;
    // No round of 32: Round32Team pays for nothing. Champion 10: 192 + 16 + 16 + 12 + 8 + 10 = 254.
    QTest::newRow("2022, Round32Team idle") << 2022 << scheme(3, 2, 1, 9, 1, 10) << 254;
}

void TestEditionScheme::maximumWorkedOutByHand()
{
    QFETCH(int, year);
    QFETCH(scoring::EditionScheme, scheme);
    QFETCH(int, maximum);
    const editions::Edition edition = builtIn(year);
    const scoring::EditionFacts actual = scoring::realFacts(edition);
    const std::vector<scoring::ReachedStage> stages = scoring::reachedStages(edition);
    QCOMPARE(scoring::maximumPoints(actual, scheme, stages), maximum);
    // And what a scored card says it could have been.
    QCOMPARE(scoring::scoreEdition(actual, actual, scheme, stages).card.maximum, maximum);
}

void TestEditionScheme::rowsFollowTheEditionsStages()
{
    const auto keys = [](int year) {
        QStringList shown;
        for (const scoring::SchemeRow &row : scoring::schemeRows(builtIn(year)))
            shown << row.key + u'(' + QStringList(row.stages.begin(), row.stages.end()).join(u' ') + u')';
        return shown.join(u' ');
    };
    QCOMPARE(keys(2026), u"Exact() GoalDifference() Outcome() Round32Team(round32) Final8Team(round16) "
                         u"Final4Team(quarter) Final2Team(semi) FinalTeam(final) Champion()"_s);
    QCOMPARE(keys(2022), u"Exact() GoalDifference() Outcome() Final8Team(round16) Final4Team(quarter) "
                         u"Final2Team(semi) FinalTeam(final) Champion()"_s);
}

void TestEditionScheme::savedSectionReadsBackAsTheScorerReadsIt_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<scoring::EditionScheme>("scheme");
    QTest::addColumn<QByteArray>("section"); // as written; empty for none
    QTest::newRow("2026") << 2026 << scheme(5, 2, 1, 2, 3, 5)
                          << QByteArray("[SCORING]\nExact=5\nGoalDifference=2\nOutcome=1\nFinal8Team=3\nFinal4Team=2\n"
                                        "Final2Team=3\nFinalTeam=4\nChampion=5\nRound32Team=2\n");
    // No stage of 2022 is paid by Round32Team: the key is not written.
    QTest::newRow("2022") << 2022 << scheme(4, 2, 1, 1, 2, 6)
                          << QByteArray("[SCORING]\nExact=4\nGoalDifference=2\nOutcome=1\nFinal8Team=2\nFinal4Team=2\n"
                                        "Final2Team=3\nFinalTeam=4\nChampion=6\n");
    // The defaults are what no section reads as.
    QTest::newRow("2026, defaults") << 2026 << scoring::EditionScheme() << QByteArray();
    // Round32Team changed alone, where it pays for nothing, changes nothing.
    QTest::newRow("2022, Round32Team alone") << 2022 << scheme(3, 2, 1, 7, 1, 5) << QByteArray();
}

void TestEditionScheme::savedSectionReadsBackAsTheScorerReadsIt()
{
    QFETCH(int, year);
    QFETCH(scoring::EditionScheme, scheme);
    QFETCH(QByteArray, section);
    const editions::Edition edition = builtIn(year);
    const QByteArray content = scoring::withEditionScheme(
        results::editionFileContent(edition, EditionBoxes(size_t(edition.matches.size())), {}), edition, scheme);
    QCOMPARE(content.contains("[SCORING]"), !section.isEmpty());
    if (section.isEmpty())
        return;
    QVERIFY2(QByteArray(content).replace("\r\n", "\n").contains(section), content.constData());

    // As `--score --scheme FILE` reads it.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scheme.ini"_s);
    QVERIFY(testing::writeBytes(path, content));
    QString error;
    const std::optional<scoring::EditionScheme> read = scoring::readEditionScheme(path, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(read->base == scheme.base);
    if (content.contains("Round32Team"))
        QCOMPARE(read->Round32Team, scheme.Round32Team);

    // Written again over a section of its own, the section is replaced, not doubled.
    const QByteArray again = scoring::withEditionScheme(content, edition, scheme);
    QCOMPARE(again.count("[SCORING]"), 1);
    QCOMPARE(scoring::withEditionScheme(content, edition, {}).contains("[SCORING]"), false);
}

QTEST_GUILESS_MAIN(TestEditionScheme)
#include "test_editionscheme.moc"
