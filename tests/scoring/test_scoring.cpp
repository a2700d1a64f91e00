// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in actual results of 2002 and the scoring of predictions against them.

#include "lang/translator.h"
#include "model/tournament.h"
#include "persistence/resultsfile.h"
#include "scoring/pool.h"
#include "scoring/scoring.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

QByteArray actualBytes()
{
    QFile f(scoring::actualResultsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The built-in file with some of its lines replaced ("[FINAL]\nGame1=0-2" style pieces).
QByteArray edited(QByteArray bytes, const QList<std::pair<QByteArray, QByteArray>> &replacements)
{
    for (const auto &[from, to] : replacements) {
        if (!bytes.contains(from))
            qFatal("no %s in the actual results", from.constData());
        bytes.replace(from, to);
    }
    return bytes;
}

// A tournament loaded from the built-in file, as the program reads a results file.
struct Loaded
{
    Tournament tournament;
    Preferences preferences;
    lang::RecordingLanguageView view;
    lang::Translator translator{preferences, tournament, view, lang::DateTimeForms(QLocale::c())};
    ResultsFile file{translator};

    explicit Loaded(const QString &path)
    {
        file.setPath(path);
        if (file.ReadAll() != ReadOutcome::Loaded)
            qFatal("%s did not load", qUtf8Printable(path));
    }
};

QStringList tableOf(const Tournament &t, int group)
{
    QStringList names;
    for (int place = 1; place <= PlacesPerGroup; ++place)
        names << t.groupName(group, place) + u' ' + t.standing(group, StandingColumn::Pts, place);
    return names;
}

QStringList stageNames(const Tournament &t, Stage stage)
{
    QStringList names;
    for (int m = 1; m <= matchCount(stage); ++m)
        for (int s = 1; s <= 2; ++s)
            names << t.knockoutName(stage, m, s);
    return names;
}

QString cardText(const scoring::ScoreCard &c)
{
    return u"%1 of %2: %3 exact, %4 goal difference, %5 outcome, %6 teams"_s.arg(c.points)
        .arg(c.maximum)
        .arg(c.exact)
        .arg(c.goalDifference)
        .arg(c.outcome)
        .arg(c.teamsReached);
}

scoring::PoolEntry entry(const QString &name, int points, int exact)
{
    scoring::PoolEntry e;
    e.name = name;
    e.card.points = points;
    e.card.exact = exact;
    return e;
}

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void actualResultsAreThoseOf2002();
    void aPerfectPredictionScoresTheMaximum_data();
    void aPerfectPredictionScoresTheMaximum();
    void handComputedPredictions_data();
    void handComputedPredictions();
    void gradesOneMatch_data();
    void gradesOneMatch();
    void anActualTournamentUnderWayCountsWhatItHolds();
    void theSchemeWeighsEveryPoint();
    void poolsRankByPointsAndShareRanks();
    void poolNames_data();
    void poolNames();
    void csvQuotesWhatItMust();

private:
    QTemporaryDir m_dir;
    QString write(const QString &name, const QByteArray &bytes);
};

QString TestScoring::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qUtf8Printable(path));
    return path;
}

void TestScoring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(actualBytes().startsWith("[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"));
}

void TestScoring::actualResultsAreThoseOf2002()
{
    const Loaded actual(scoring::actualResultsPath());
    const Tournament &t = actual.tournament;

    // The final tables, with their points.
    const QStringList tables[GroupCount] = {
        {u"Denmark 7"_s, u"Senegal 5"_s, u"Uruguay 2"_s, u"France 1"_s},
        {u"Spain 9"_s, u"Paraguay 4"_s, u"South Africa 4"_s, u"Slovenia 0"_s},
        {u"Brazil 9"_s, u"Turkey 4"_s, u"Costa Rica 4"_s, u"China 0"_s},
        {u"South Korea 7"_s, u"USA 4"_s, u"Portugal 3"_s, u"Poland 3"_s},
        {u"Germany 7"_s, u"Ireland 5"_s, u"Cameroon 4"_s, u"Saudi Arabia 0"_s},
        {u"Sweden 5"_s, u"England 5"_s, u"Argentina 4"_s, u"Nigeria 1"_s},
        {u"Mexico 7"_s, u"Italy 4"_s, u"Croatia 3"_s, u"Ecuador 3"_s},
        {u"Japan 7"_s, u"Belgium 5"_s, u"Russia 3"_s, u"Tunisia 1"_s},
    };
    for (int g = 0; g < GroupCount; ++g)
        QCOMPARE(tableOf(t, g), tables[g]);
    // Paraguay before South Africa on goals scored, Sweden before England likewise.
    QCOMPARE(t.standing(1, StandingColumn::GF, 2), u"6"_s);
    QCOMPARE(t.standing(1, StandingColumn::GF, 3), u"5"_s);

    // The bracket, side by side as the tree holds it.
    QCOMPARE(stageNames(t, Stage::Final8),
             (QStringList{u"Germany"_s, u"Paraguay"_s, u"Denmark"_s, u"England"_s, u"Sweden"_s, u"Senegal"_s,
                          u"Spain"_s, u"Ireland"_s, u"Mexico"_s, u"USA"_s, u"Brazil"_s, u"Belgium"_s, u"Japan"_s,
                          u"Turkey"_s, u"South Korea"_s, u"Italy"_s}));
    QCOMPARE(stageNames(t, Stage::Final4),
             (QStringList{u"England"_s, u"Brazil"_s, u"Germany"_s, u"USA"_s, u"Spain"_s, u"South Korea"_s,
                          u"Senegal"_s, u"Turkey"_s}));
    QCOMPARE(stageNames(t, Stage::Final2),
             (QStringList{u"Germany"_s, u"South Korea"_s, u"Brazil"_s, u"Turkey"_s}));
    QCOMPARE(stageNames(t, Stage::Third), (QStringList{u"South Korea"_s, u"Turkey"_s}));
    QCOMPARE(stageNames(t, Stage::Final), (QStringList{u"Germany"_s, u"Brazil"_s}));
    QCOMPARE(t.champion(), u"Brazil"_s);

    // The two shoot-outs: Spain past Ireland, South Korea past Spain; Turkey third.
    QCOMPARE(t.knockoutPenalty(Stage::Final8, 4, 1), u"3"_s);
    QCOMPARE(t.knockoutPenalty(Stage::Final8, 4, 2), u"2"_s);
    QVERIFY(t.store().isBold(slot::knockoutName(Stage::Final8, 4, 1)));
    QCOMPARE(t.knockoutPenalty(Stage::Final4, 3, 1), u"3"_s);
    QCOMPARE(t.knockoutPenalty(Stage::Final4, 3, 2), u"5"_s);
    QVERIFY(t.store().isBold(slot::knockoutName(Stage::Final4, 3, 2)));
    QVERIFY(t.store().isBold(slot::knockoutName(Stage::Third, 1, 2)));
    // Golden goals count as the score after extra time.
    QCOMPARE(t.knockoutScore(Stage::Final8, 8, 1), u"2"_s);
    QCOMPARE(t.knockoutScore(Stage::Final8, 8, 2), u"1"_s);

    // The facts the scoring reads, and the box texts Fill In writes, are those of the same file.
    const scoring::TournamentFacts &facts = scoring::actualFacts();
    QCOMPARE(facts.champion, 3);
    QCOMPARE(scoring::teamCount(facts.reached[0]), 16);
    QCOMPARE(scoring::teamCount(facts.reached[3]), 2);
    QVERIFY(scoring::actualBoxTexts() == t.boxTexts());
}

void TestScoring::aPerfectPredictionScoresTheMaximum_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Spanish") << 1;
    QTest::newRow("French") << 2;
}

void TestScoring::aPerfectPredictionScoresTheMaximum()
{
    // Teams are compared as teams: the same results saved in another language score the same.
    QFETCH(int, language);
    const QString path = write(u"perfect.ini"_s, edited(actualBytes(), {{"Language=0", QByteArray("Language=") + QByteArray::number(language)}}));
    const scoring::LoadedFile loaded = scoring::loadResults(path);
    QCOMPARE(loaded.problem, scoring::LoadProblem::None);
    const scoring::ScoreCard card = scoring::score(loaded.facts, scoring::actualFacts(), ScoringScheme());
    QCOMPARE(cardText(card), u"249 of 249: 64 exact, 0 goal difference, 0 outcome, 57 teams"_s);
}

void TestScoring::handComputedPredictions_data()
{
    QTest::addColumn<QByteArray>("prediction");
    QTest::addColumn<QString>("card");

    // Only group A: France 1-0 Senegal (really 0-1: nothing), Uruguay 1-2 Denmark (exact: 3),
    // Denmark 2-2 Senegal (1-1: goal difference, 2), France 1-1 Uruguay (0-0: 2), Denmark 3-0 France
    // (2-0: outcome, 1), Senegal 1-3 Uruguay (3-3: nothing). The group is complete, so its first two,
    // Denmark (7 points) and Uruguay (4, on goal difference over France), count for the 1/8 finals:
    // Denmark really got there (1), Uruguay did not. Group B's first two matches are exact (6), but
    // its provisional first two, Spain and Paraguay, count for nothing although both really went
    // through. 8 + 1 + 6 = 15.
    QTest::newRow("group A and a start of group B")
        << QByteArray("[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
                      "[GROUP A]\nGame1=1-0\nGame2=1-2\nGame3=2-2\nGame4=1-1\nGame5=3-0\nGame6=1-3\n"
                      "[GROUP B]\nGame1=2-2\nGame2=3-1\n")
        << u"15 of 249: 3 exact, 2 goal difference, 1 outcome, 1 teams"_s;

    // Everything as it was, but Ireland beats Spain on penalties (the 1-1 is still exact) and
    // Germany wins the final 1-0. The 1/4 final Ireland - South Korea is between other teams than
    // the real Spain - South Korea: not compared. The final is missed. 62 exact: 186. Teams: 16 in
    // the 1/8 finals, 7 of 8 in the 1/4 finals (14), the four 1/2 finalists (12), both finalists
    // (8), no champion: 50. 186 + 50 = 236.
    QTest::newRow("Ireland and Germany")
        << edited(actualBytes(), {{"Game4=1-1\nGame4Apk=3\nGame4Bpk=2", "Game4=1-1\nGame4Apk=2\nGame4Bpk=3"},
                                  {"[FINAL]\nGame1=0-2", "[FINAL]\nGame1=1-0"}})
        << u"236 of 249: 62 exact, 0 goal difference, 0 outcome, 50 teams"_s;

    // Everything as it was, but Spain win their 1/4 final against South Korea on penalties 5-3
    // (the 0-0 is still exact) and lose their 1/2 final to Germany 1-0, then the match for third
    // place to Turkey 2-3. The 1/2 final Germany - Spain and the third place Spain - Turkey are
    // between other teams than the real ones: not compared. 62 exact: 186. Teams: 16 in the 1/8
    // finals (16), the same 8 in the 1/4 finals (16), 3 of the 4 1/2 finalists, Spain instead of
    // South Korea (9), both finalists Germany and Brazil, read from the final and not from the
    // match for third place, whose Spain and Turkey never reached it (8), the champion (5): 54.
    // 186 + 54 = 240.
    QTest::newRow("Spain through on penalties, out in the semi-final")
        << edited(actualBytes(), {{"Game3=0-0\nGame3Apk=3\nGame3Bpk=5", "Game3=0-0\nGame3Apk=5\nGame3Bpk=3"}})
        << u"240 of 249: 62 exact, 0 goal difference, 0 outcome, 54 teams"_s;

    // An empty tournament earns nothing; the untouched groups' initial names count for nothing.
    QTest::newRow("nothing entered")
        << QByteArray("[PREFERENCES]\nLanguage=2\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n")
        << u"0 of 249: 0 exact, 0 goal difference, 0 outcome, 0 teams"_s;
}

void TestScoring::handComputedPredictions()
{
    QFETCH(QByteArray, prediction);
    QFETCH(QString, card);
    const scoring::LoadedFile loaded = scoring::loadResults(write(u"prediction.ini"_s, prediction));
    QCOMPARE(loaded.problem, scoring::LoadProblem::None);
    QCOMPARE(cardText(scoring::score(loaded.facts, scoring::actualFacts(), ScoringScheme())), card);
}

void TestScoring::gradesOneMatch_data()
{
    QTest::addColumn<QString>("predicted");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("points");
    // Home side first; 3 for the exact score, 2 for the goal difference, 1 for the outcome.
    QTest::newRow("exact") << u"2-1"_s << u"2-1"_s << int(scoring::Grade::Exact) << 3;
    QTest::newRow("exact draw") << u"1-1"_s << u"1-1"_s << int(scoring::Grade::Exact) << 3;
    QTest::newRow("same goal difference") << u"3-2"_s << u"2-1"_s << int(scoring::Grade::GoalDifference) << 2;
    QTest::newRow("draws on both sides") << u"0-0"_s << u"2-2"_s << int(scoring::Grade::GoalDifference) << 2;
    QTest::newRow("same outcome, home win") << u"4-0"_s << u"2-1"_s << int(scoring::Grade::Outcome) << 1;
    QTest::newRow("same outcome, away win") << u"0-1"_s << u"1-3"_s << int(scoring::Grade::Outcome) << 1;
    QTest::newRow("wrong outcome") << u"1-2"_s << u"2-1"_s << int(scoring::Grade::Miss) << 0;
    QTest::newRow("draw for a home win") << u"1-1"_s << u"2-1"_s << int(scoring::Grade::Miss) << 0;
    QTest::newRow("home win for a draw") << u"2-1"_s << u"1-1"_s << int(scoring::Grade::Miss) << 0;
    QTest::newRow("draw for an away win") << u"0-0"_s << u"0-1"_s << int(scoring::Grade::Miss) << 0;
    QTest::newRow("away win for a draw") << u"1-2"_s << u"2-2"_s << int(scoring::Grade::Miss) << 0;
}

// One group match, France - Senegal, predicted and played; nothing else entered on either side.
void TestScoring::gradesOneMatch()
{
    QFETCH(QString, predicted);
    QFETCH(QString, actual);
    QFETCH(int, grade);
    QFETCH(int, points);
    const auto factsOf = [](const QString &result) {
        scoring::TournamentFacts facts;
        scoring::MatchFacts &match = facts.matches[size_t(scoring::matchIndex(0, 1))];
        match.team1 = teams::fixtureTeam(0, 1, 1);
        match.team2 = teams::fixtureTeam(0, 1, 2);
        match.score1 = result.section(u'-', 0, 0).toInt();
        match.score2 = result.section(u'-', 1, 1).toInt();
        return facts;
    };
    const scoring::ScoreCard card = scoring::score(factsOf(predicted), factsOf(actual), ScoringScheme());
    QCOMPARE(int(card.grades[size_t(scoring::matchIndex(0, 1))]), grade);
    QCOMPARE(card.matchPoints[size_t(scoring::matchIndex(0, 1))], points);
    QCOMPARE(card.points, points);
    QCOMPARE(card.maximum, 3);
    QCOMPARE(card.exact + card.goalDifference + card.outcome, points > 0 ? 1 : 0);
}

void TestScoring::anActualTournamentUnderWayCountsWhatItHolds()
{
    // Group A complete and two matches of group B: nine matches (27) and group A's two teams in
    // the 1/8 finals (2); group B's provisional seeding counts for nothing.
    const QString actualPath = write(
        u"underway.ini"_s,
        "[PREFERENCES]\nLanguage=1\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
        "[GROUP A]\nGame1=0-1\nGame2=1-2\nGame3=1-1\nGame4=0-0\nGame5=2-0\nGame6=3-3\n"
        "[GROUP B]\nGame1=2-2\nGame2=3-1\nGame3=3-1\n");
    const scoring::LoadedFile actual = scoring::loadResults(actualPath);
    QCOMPARE(actual.problem, scoring::LoadProblem::None);
    const scoring::ScoreCard card = scoring::score(scoring::actualFacts(), actual.facts, ScoringScheme());
    QCOMPARE(cardText(card), u"29 of 29: 9 exact, 0 goal difference, 0 outcome, 2 teams"_s);
    QCOMPARE(card.grades[size_t(scoring::matchIndex(1, 4))], scoring::Grade::NotCompared);
    QCOMPARE(card.grades[size_t(scoring::matchIndex(Stage::Final, 1))], scoring::Grade::NotCompared);
}

void TestScoring::theSchemeWeighsEveryPoint()
{
    ScoringScheme scheme;
    scheme.Exact = 10;
    scheme.GoalDifference = 0;
    scheme.Outcome = 20; // may exceed the exact score's points: a match's best is the larger
    scheme.Final8Team = 0;
    scheme.Final4Team = 1;
    scheme.Final2Team = 0;
    scheme.FinalTeam = 0;
    scheme.Champion = 100;
    const scoring::TournamentFacts &actual = scoring::actualFacts();
    const scoring::ScoreCard card = scoring::score(actual, actual, scheme);
    QCOMPARE(card.maximum, 64 * 20 + 8 + 100);
    QCOMPARE(card.points, 64 * 10 + 8 + 100);
}

void TestScoring::poolsRankByPointsAndShareRanks()
{
    std::vector<scoring::PoolEntry> pool = {entry(u"d"_s, 10, 1), entry(u"a"_s, 12, 0), entry(u"c"_s, 10, 2),
                                            entry(u"b"_s, 10, 1), entry(u"e"_s, 5, 9)};
    scoring::rankPool(pool);
    QStringList order;
    for (const scoring::PoolEntry &e : pool)
        order << QString::number(e.rank) + u' ' + e.name;
    QCOMPARE(order, (QStringList{u"1 a"_s, u"2 c"_s, u"2 b"_s, u"2 d"_s, u"5 e"_s}));
    QCOMPARE(scoring::poolText(pool), QByteArray("1  a  12  0  0  0  0\n"
                                                 "2  c  10  2  0  0  0\n"
                                                 "2  b  10  1  0  0  0\n"
                                                 "2  d  10  1  0  0  0\n"
                                                 "5  e   5  9  0  0  0\n"));
}

void TestScoring::poolNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("ini") << u"/pool/Anna.ini"_s << u"Anna"_s;
    QTest::newRow("upper case") << u"/pool/Bob.INI"_s << u"Bob"_s;
    QTest::newRow("other suffix") << u"/pool/carl.txt"_s << u"carl.txt"_s;
    QTest::newRow("only the suffix") << u"/pool/.ini"_s << u".ini"_s;
}

void TestScoring::poolNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(scoring::poolNames({path}), QStringList{name});
}

void TestScoring::csvQuotesWhatItMust()
{
    std::vector<scoring::PoolEntry> pool = {entry(u"plain"_s, 3, 1), entry(u"O'Brien, \"Jr\""_s, 2, 0),
                                            entry(u"two\nlines"_s, 1, 0)};
    scoring::rankPool(pool);
    QCOMPARE(scoring::poolCsv(pool), QByteArray("rank,name,points,exact,goal-difference,outcome,teams-reached\r\n"
                                                "1,plain,3,1,0,0,0\r\n"
                                                "2,\"O'Brien, \"\"Jr\"\"\",2,0,0,0,0\r\n"
                                                "3,\"two\nlines\",1,0,0,0,0\r\n"));
    // Aligned text keeps one row a line.
    QVERIFY(scoring::poolText(pool).contains("two?lines"));
}

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
