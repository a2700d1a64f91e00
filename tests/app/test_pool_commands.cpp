// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless commands of the explanations and the scoring: --explain, --actual-results and
// --score, run as a user would run the built program.

#include "../support/bytes.h"
#include "../support/explanationcases.h"
#include "../support/program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using pronosto::testing::headlessEnvironment;
using pronosto::testing::readBytes;
using pronosto::testing::runProgram;
using pronosto::testing::writeBytes;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");

QString dataFile(const QString &name)
{
    return QStringLiteral(PRONOSTO_TEST_DATA) + u'/' + name;
}

using Run = pronosto::testing::ProgramRun;

Run run(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    return runProgram(program, arguments, headlessEnvironment(), input);
}

// A results file in English with group A's results "a-b" for matches 1..6 (a side may be empty).
QByteArray groupAFile(const QStringList &results)
{
    QByteArray file = "[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n[GROUP A]\n";
    for (int m = 1; m <= results.size(); ++m)
        file += "Game" + QByteArray::number(m) + '=' + results[m - 1].toUtf8() + '\n';
    return file;
}

} // namespace

class TestPoolCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void explainGroupA_data();
    void explainGroupA();
    void explainsEveryWrittenTableInTheFilesLanguage();
    void explainNeedsSavedResults();
    void actualResultsAreAResultsFile();
    void actualResultsFailsOnAnUnwritableOutput();
    void scoresAPool();
    void scoresAsCsvThatPythonReads();
    void scoresAgainstAnotherActualAndScheme();
    void scoresNothingWithoutPredictions();
    void badCommandLines_data();
    void badCommandLines();
    void schemesThatCannotBeTakenAreRefused_data();
    void schemesThatCannotBeTakenAreRefused();
    void poolNamesTellFilesApart();
    void aFileTooLargeIsSaidToBe();
    void csvNamesStayText();
    void poolsMixNoEditions();
    void filesWithoutPredictionsAreLeftOut_data();
    void filesWithoutPredictionsAreLeftOut();

private:
    QString save(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QByteArray m_actual;
};

QString TestPoolCommands::save(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", qUtf8Printable(path));
    return path;
}

void TestPoolCommands::initTestCase()
{
    QVERIFY(QFile::exists(Program));
    QVERIFY(m_dir.isValid());
    const QString out = m_dir.filePath(u"actual.ini"_s);
    const Run r = run(Program, {u"--actual-results"_s, out});
    QCOMPARE(r.status, 0);
    m_actual = readBytes(out);
    QVERIFY(!m_actual.isEmpty());
}

void TestPoolCommands::explainGroupA_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QByteArray>("explanation");
    // One line a place: group, place, name, then what separates it from the next team (the two
    // figures but for "level", the block's teams for the tie criteria); the last place has nothing.
    for (const pronosto::testing::ExplanationCase &c : pronosto::testing::groupAExplanationCases()) {
        QByteArray lines;
        for (int place = 1; place <= 4; ++place) {
            lines += "A\t" + QByteArray::number(place) + '\t' + c.table[place - 1].toUtf8() + '\t';
            if (place < 4) {
                const pronosto::testing::ExpectedSeparation &s = c.separations[size_t(place - 1)];
                const bool level = s.criterion == u"level"_s;
                lines += s.criterion.toUtf8() + '\t' + (level ? QByteArray() : QByteArray::number(s.upper)) + '\t'
                         + (level ? QByteArray() : QByteArray::number(s.lower)) + '\t'
                         + s.concerned.join(u',').toUtf8() + '\n';
            } else {
                lines += "\t\t\t\n";
            }
        }
        QTest::newRow(c.name) << c.results << lines;
    }
    // Groups whose boxes were never filled print nothing.
    QTest::newRow("nothing entered") << QStringList{u"-"_s} << QByteArray();
}

void TestPoolCommands::explainGroupA()
{
    QFETCH(QStringList, results);
    QFETCH(QByteArray, explanation);
    const Run r = run(Program, {u"--explain"_s, u"--results"_s, save(u"groupa.ini"_s, groupAFile(results))});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, explanation);
}

void TestPoolCommands::explainsEveryWrittenTableInTheFilesLanguage()
{
    const Run real = run(Program, {u"--explain"_s, u"--results"_s, save(u"real.ini"_s, m_actual)});
    QCOMPARE(real.status, 0);
    const QList<QByteArray> lines = real.out.split('\n');
    QCOMPARE(lines.size(), 32 + 1);
    QCOMPARE(lines[5], "B\t2\tParaguay\tgoals-scored\t6\t5\t"_ba);
    QCOMPARE(lines[20], "F\t1\tSweden\tgoals-scored\t4\t2\t"_ba);
    QCOMPARE(lines[26], "G\t3\tCroatia\tgoal-difference\t-1\t-2\t"_ba);

    QByteArray french = m_actual;
    french.replace("Language=0", "Language=2");
    const Run fr = run(Program, {u"--explain"_s, u"--results"_s, save(u"reel.ini"_s, french)});
    QCOMPARE(fr.status, 0);
    QCOMPARE(fr.out.split('\n')[5], "B\t2\tParaguay\tgoals-scored\t6\t5\t"_ba);
    QCOMPARE(fr.out.split('\n')[6], "B\t3\tAfrique du Sud\tpoints\t4\t0\t"_ba);
}

void TestPoolCommands::explainNeedsSavedResults()
{
    const Run missing = run(Program, {u"--explain"_s, u"--results"_s, m_dir.filePath(u"none.ini"_s)});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.out, QByteArray());
    const Run firstRun = run(Program, {u"--explain"_s, u"--results"_s, save(u"first.ini"_s, "[PREFERENCES]\n")});
    QCOMPARE(firstRun.status, 2);
    QVERIFY(firstRun.err.contains("first run"));
}

void TestPoolCommands::actualResultsAreAResultsFile()
{
    // English, no favourite, Korea/Japan time, saved; every box of 2002.
    QVERIFY2(m_actual.startsWith("[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
                                 "[GROUP A]\nGame1=0-1\nGame2=1-2\n"),
             m_actual.constData());
    QVERIFY(m_actual.contains("[FINAL 8]\nGame1=1-0\n"));
    QVERIFY(m_actual.contains("Game4=1-1\nGame4Apk=3\nGame4Bpk=2\n"));
    QVERIFY(m_actual.contains("[FINAL 4]\nGame1=1-2\nGame1Apk=\nGame1Bpk=\nGame2=1-0\nGame2Apk=\nGame2Bpk=\n"
                              "Game3=0-0\nGame3Apk=3\nGame3Bpk=5\n"));
    QVERIFY(m_actual.endsWith("[FINAL]\nGame1=0-2\nGame1Apk=\nGame1Bpk=\n"));
    QVERIFY(!m_actual.contains("SCORING"));

    // The report of the real tournament, from the file as from any other.
    const Run report = run(Program, {u"--report"_s, u"--results"_s, m_dir.filePath(u"actual.ini"_s)});
    QCOMPARE(report.status, 0);
    QCOMPARE(report.out, readBytes(dataFile(u"report_actual_en.txt"_s)));

    // Written again over an existing file, whole.
    const QString out = save(u"over.ini"_s, QByteArray(4096, 'x'));
    QCOMPARE(run(Program, {u"--actual-results"_s, out}).status, 0);
    QCOMPARE(readBytes(out), m_actual);
}

void TestPoolCommands::actualResultsFailsOnAnUnwritableOutput()
{
    const QString out = m_dir.filePath(u"no/such/folder/actual.ini"_s);
    const Run r = run(Program, {u"--actual-results"_s, out});
    QCOMPARE(r.status, 1);
    const QByteArray message = "Unable to write to " + QDir::toNativeSeparators(out).toUtf8();
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(!QFile::exists(m_dir.filePath(u"no"_s)));
}

void TestPoolCommands::scoresAPool()
{
    QByteArray french = m_actual;
    french.replace("Language=0", "Language=2");
    QByteArray germany = m_actual;
    germany.replace("[FINAL]\nGame1=0-2", "[FINAL]\nGame1=1-0");
    const QString zoe = save(u"zoe.ini"_s, m_actual);
    const QString adam = save(u"adam.ini"_s, french);
    const QString mia = save(u"mia.ini"_s, germany);
    const QString never = save(u"never.ini"_s, "[PREFERENCES]\nLanguage=0\n");
    const QString gone = m_dir.filePath(u"gone.ini"_s);

    const Run r = run(Program, {u"--score"_s, zoe, never, mia, gone, adam});
    QCOMPARE(r.status, 0);
    // Equal points share a rank; the next rank counts the teams above.
    QCOMPARE(r.out, QByteArray("1  adam  249  64  0  0  57\n"
                               "1  zoe   249  64  0  0  57\n"
                               "3  mia   241  63  0  0  52\n"));
    const QList<QByteArray> errors = r.err.trimmed().split('\n');
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith("pronosto: ") && errors[0].contains(QDir::toNativeSeparators(never).toUtf8())
                 && errors[0].contains("left out"),
             errors[0].constData());
    QVERIFY2(errors[1].contains(QDir::toNativeSeparators(gone).toUtf8()) && errors[1].contains("left out"),
             errors[1].constData());

    // A box that holds no number is said on standard error, named by its file; the rest is scored.
    QByteArray bad = m_actual;
    bad.replace("[GROUP H]\nGame1=2-2", "[GROUP H]\nGame1=2-x");
    const Run withBad = run(Program, {u"--score"_s, save(u"bad.ini"_s, bad)});
    QCOMPARE(withBad.status, 0);
    QVERIFY2(withBad.err.startsWith("pronosto: bad: 'x' is not a valid integer value\n"), withBad.err.constData());
    QVERIFY(withBad.out.startsWith("1  bad  "));
}

void TestPoolCommands::scoresAsCsvThatPythonReads()
{
    const QString odd = save(u"O'Brien, \"Jr\".ini"_s, m_actual);
    QByteArray small = m_actual;
    small.replace("[GROUP A]\nGame1=0-1", "[GROUP A]\nGame1=0-3");
    const QString plain = save(u"plain.ini"_s, small);
    const Run r = run(Program, {u"--score"_s, u"--csv"_s, plain, odd});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray());
    const Run parsed =
        run(u"/usr/bin/python3"_s,
            {u"-c"_s, u"import csv, io, json, sys\n"
                      u"rows = list(csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline=''), "
                      u"strict=True))\n"
                      u"print(json.dumps(rows))\n"_s},
            r.out);
    QCOMPARE(parsed.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(parsed.out).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].toArray().toVariantList(),
             (QVariantList{u"rank"_s, u"name"_s, u"points"_s, u"exact"_s, u"goal-difference"_s, u"outcome"_s,
                           u"teams-reached"_s}));
    QCOMPARE(rows[1].toArray().toVariantList(),
             (QVariantList{u"1"_s, u"O'Brien, \"Jr\""_s, u"249"_s, u"64"_s, u"0"_s, u"0"_s, u"57"_s}));
    QCOMPARE(rows[2].toArray().toVariantList(),
             (QVariantList{u"2"_s, u"plain"_s, u"247"_s, u"63"_s, u"0"_s, u"1"_s, u"57"_s}));
    QVERIFY(r.out.endsWith("\r\n"));
}

void TestPoolCommands::scoresAgainstAnotherActualAndScheme()
{
    // A tournament under way as the actual results: group A only, in Spanish.
    QByteArray underway = "[PREFERENCES]\nLanguage=1\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"
                          "[GROUP A]\nGame1=0-1\nGame2=1-2\nGame3=1-1\nGame4=0-0\nGame5=2-0\nGame6=3-3\n";
    const QString actual = save(u"underway.ini"_s, underway);
    // The scheme of another file's section SCORING; keys it leaves out keep their defaults.
    const QString scheme = save(u"scheme.ini"_s, "[SCORING]\nExact=10\n");
    const QString zoe = save(u"zoe.ini"_s, m_actual);
    const Run r = run(Program, {u"--score"_s, zoe, u"--actual"_s, actual, u"--scheme"_s, scheme});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("1  zoe  62  6  0  0  2\n"));

    const Run noActual = run(Program, {u"--score"_s, zoe, u"--actual"_s, m_dir.filePath(u"gone.ini"_s)});
    QCOMPARE(noActual.status, 2);
    QCOMPARE(noActual.out, QByteArray());
    const Run noScheme = run(Program, {u"--score"_s, zoe, u"--scheme"_s, m_dir.filePath(u"gone.ini"_s)});
    QCOMPARE(noScheme.status, 2);
    QCOMPARE(noScheme.out, QByteArray());
}

void TestPoolCommands::scoresNothingWithoutPredictions()
{
    const Run r = run(Program, {u"--score"_s, m_dir.filePath(u"gone.ini"_s), save(u"first.ini"_s, "")});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err.trimmed().split('\n').size(), 3);
}

void TestPoolCommands::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("csv without score") << QStringList{u"--csv"_s};
    QTest::newRow("actual without score") << QStringList{u"--actual"_s, u"a.ini"_s, u"--report"_s};
    QTest::newRow("score without files") << QStringList{u"--score"_s, u"--csv"_s};
    QTest::newRow("score with results") << QStringList{u"--score"_s, u"a.ini"_s, u"--results"_s, u"b.ini"_s};
    QTest::newRow("two commands") << QStringList{u"--explain"_s, u"--score"_s, u"a.ini"_s};
    QTest::newRow("actual results without OUT") << QStringList{u"--actual-results"_s};
    QTest::newRow("actual results and a stray file") << QStringList{u"--actual-results"_s, u"a.ini"_s, u"b.ini"_s};
    QTest::newRow("explain with a stray file") << QStringList{u"--explain"_s, u"a.ini"_s};
}

void TestPoolCommands::badCommandLines()
{
    QFETCH(QStringList, arguments);
    const Run r = run(Program, arguments);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("pronosto: "), r.err.constData());
    QVERIFY(r.err.contains("Usage: "));
}

void TestPoolCommands::schemesThatCannotBeTakenAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("message"); // after "pronosto: " and the file's path
    QTest::newRow("no section SCORING")
        << "[PREFERENCES]\nFirstTime=0\n[SCORES]\nExact=5\n"_ba << " has no section SCORING to take the scoring scheme from.\n"_ba;
    QTest::newRow("a value that is no number")
        << "[SCORING]\nExact=10\nFinal8Team=x\n"_ba
        << ": the value \"x\" of Final8Team in section SCORING is not a whole number of points from 0 to 999.\n"_ba;
    QTest::newRow("out of range")
        << "[scoring]\nchampion=1000\n"_ba
        << ": the value \"1000\" of Champion in section SCORING is not a whole number of points from 0 to 999.\n"_ba;
    QTest::newRow("negative") << "[SCORING]\nOutcome=-1\n"_ba
                              << ": the value \"-1\" of Outcome in section SCORING is not a whole number of points from "
                                 "0 to 999.\n"_ba;
}

// A scheme the pool cannot take is not replaced by the default without a word: the file and the key
// are named, and nothing is scored.
void TestPoolCommands::schemesThatCannotBeTakenAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    const QString scheme = save(u"bad-scheme.ini"_s, content);
    const Run r = run(Program, {u"--score"_s, save(u"zoe.ini"_s, m_actual), u"--scheme"_s, scheme});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, "pronosto: " + QDir::toNativeSeparators(scheme).toUtf8() + message);
}

// Two people who both call their file pred.ini, in folders of their own.
void TestPoolCommands::poolNamesTellFilesApart()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"ana"_s) && QDir(m_dir.path()).mkpath(u"bob"_s));
    // Bob has Germany win the final 2-0: the final's outcome is wrong (the exact score's 3 points
    // lost) and so is the champion (5 lost): 249 - 8 = 241, exact 63, teams 57 - 5 = 52.
    QByteArray worse = m_actual;
    worse.replace("[FINAL]\nGame1=0-2\n", "[FINAL]\nGame1=2-0\n");
    const Run r = run(Program, {u"--score"_s, save(u"ana/pred.ini"_s, m_actual), save(u"bob/pred.ini"_s, worse),
                                save(u"carl.ini"_s, m_actual)});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, QByteArray("1  ana/pred  249  64  0  0  57\n"
                               "1  carl      249  64  0  0  57\n"
                               "3  bob/pred  241  63  0  0  52\n"));
}

void TestPoolCommands::aFileTooLargeIsSaidToBe()
{
    const QString large = m_dir.filePath(u"large.ini"_s);
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(m_actual) == m_actual.size());
    QVERIFY(file.resize(16 * 1024 * 1024 + 1));
    file.close();
    const Run r = run(Program, {u"--score"_s, large, save(u"zoe.ini"_s, m_actual)});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, "pronosto: " + QDir::toNativeSeparators(large).toUtf8()
                        + " is larger than 16 MiB, so it cannot be a results file. It is left out.\n");
    QCOMPARE(r.out, QByteArray("1  zoe  249  64  0  0  57\n"));
}

// Names a spreadsheet would take for formulas stay text: they keep an apostrophe in front.
void TestPoolCommands::csvNamesStayText()
{
    QStringList files;
    for (const QString &name : {u"=HYPERLINK(1)"_s, u"+1"_s, u"-2"_s, u"@SUM(A1)"_s, u"plain"_s})
        files << save(name + u".ini"_s, m_actual);
    const Run r = run(Program, QStringList{u"--score"_s, u"--csv"_s} + files);
    QCOMPARE(r.status, 0);
    const Run parsed =
        run(u"/usr/bin/python3"_s,
            {u"-c"_s, u"import csv, io, json, sys\n"
                      u"rows = list(csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline=''), "
                      u"strict=True))\n"
                      u"print(json.dumps([row[1] for row in rows[1:]]))\n"_s},
            r.out);
    QCOMPARE(parsed.status, 0);
    QCOMPARE(QJsonDocument::fromJson(parsed.out).array().toVariantList(),
             (QVariantList{u"'+1"_s, u"'-2"_s, u"'=HYPERLINK(1)"_s, u"'@SUM(A1)"_s, u"plain"_s}));
}

void TestPoolCommands::poolsMixNoEditions()
{
    // 2002's real results with --edition 2002 are today's file, byte for byte.
    const QString first = m_dir.filePath(u"2002.ini"_s);
    QCOMPARE(run(Program, {u"--actual-results"_s, first, u"--edition"_s, u"2002"_s}).status, 0);
    QCOMPARE(readBytes(first), m_actual);

    const QString real26 = m_dir.filePath(u"real26.ini"_s);
    const QString real22 = m_dir.filePath(u"real22.ini"_s);
    const QString empty26 = m_dir.filePath(u"empty26.ini"_s);
    QCOMPARE(run(Program, {u"--actual-results"_s, real26, u"--edition"_s, u"2026"_s}).status, 0);
    QCOMPARE(run(Program, {u"--actual-results"_s, real22, u"--edition"_s, u"2022"_s}).status, 0);
    QCOMPARE(run(Program, {u"--new"_s, empty26, u"--edition"_s, u"2026"_s}).status, 0);

    // A 2026 pool: the real results so far score all there is, 90 matches x 3 and teams reached
    // 32 x 1 (round of 32) + 16 x 1 (round of 16) + 2 x 2 (quarter-finals); an empty prediction
    // nothing. The 2022 and 2002 files are named and left out.
    const Run pool = run(Program, {u"--score"_s, empty26, real22, real26, first});
    QCOMPARE(pool.status, 0);
    QCOMPARE(pool.out, QByteArray("1  real26   322  90  0  0  52\n"
                                  "2  empty26    0   0  0  0   0\n"));
    const QList<QByteArray> errors = pool.err.trimmed().split('\n');
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(real22).toUtf8()) && errors[0].contains("2022 edition")
                 && errors[0].contains("left out"),
             errors[0].constData());
    QVERIFY2(errors[1].contains(QDir::toNativeSeparators(first).toUtf8()) && errors[1].contains("2002 edition")
                 && errors[1].contains("left out"),
             errors[1].constData());

    // The same in CSV; against another file of the edition as the actual results.
    const Run csv = run(Program, {u"--score"_s, u"--csv"_s, real26, u"--actual"_s, empty26});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out, QByteArray("rank,name,points,exact,goal-difference,outcome,teams-reached\r\n"
                                 "1,real26,0,0,0,0,0\r\n"));

    // A 2002 pool leaves the other editions out; results of another edition are refused.
    const Run old = run(Program, {u"--score"_s, first, real26});
    QCOMPARE(old.status, 0);
    QCOMPARE(old.out, QByteArray("1  2002  249  64  0  0  57\n"));
    QVERIFY2(old.err.contains(QDir::toNativeSeparators(real26).toUtf8()) && old.err.contains("left out"),
             old.err.constData());
    const Run otherActual = run(Program, {u"--score"_s, real26, u"--actual"_s, real22});
    QCOMPARE(otherActual.status, 2);
    QCOMPARE(otherActual.out, QByteArray());
    QVERIFY2(otherActual.err.contains("2022 edition"), otherActual.err.constData());
}

void TestPoolCommands::filesWithoutPredictionsAreLeftOut_data()
{
    // Files of the folder "bare", "@" in a message standing for it.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("err");
    const QString none = u"pronosto: @%1 holds no predictions: it is empty or has none of the sections of a results "
                         u"file. It is left out.\n"_s;
    const QByteArray real26 = "1  real26  322  90  0  0  52\n";
    const QByteArray korea = "1  korea  249  64  0  0  57\n";
    // A missing Edition entry makes a file 2002's, but an empty file is no 2002 file: it decides no
    // pool's edition, and is no prediction of it.
    QTest::newRow("empty, first in a 2026 pool") << QStringList{u"empty.ini"_s, u"real26.ini"_s} << real26
                                                 << none.arg(u"empty.ini"_s);
    QTest::newRow("empty, in a 2026 pool") << QStringList{u"real26.ini"_s, u"empty.ini"_s} << real26
                                           << none.arg(u"empty.ini"_s);
    QTest::newRow("no section of a results file, in a 2026 pool")
        << QStringList{u"real26.ini"_s, u"notes.ini"_s} << real26 << none.arg(u"notes.ini"_s);
    QTest::newRow("empty, in a 2002 pool") << QStringList{u"empty.ini"_s, u"korea.ini"_s} << korea
                                           << none.arg(u"empty.ini"_s);
    // A 2002 file that was never saved is still one.
    QTest::newRow("a 2002 file never saved") << QStringList{u"korea.ini"_s, u"first.ini"_s} << korea
                                             << u"pronosto: @first.ini holds no saved results (a first run). It is left "
                                                u"out.\n"_s;
}

void TestPoolCommands::filesWithoutPredictionsAreLeftOut()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, out);
    QFETCH(QString, err);
    const QString bare = m_dir.filePath(u"bare/"_s);
    if (!QFile::exists(bare + u"real26.ini"_s)) {
        QVERIFY(QDir().mkpath(bare));
        QCOMPARE(run(Program, {u"--actual-results"_s, bare + u"real26.ini"_s, u"--edition"_s, u"2026"_s}).status, 0);
        QVERIFY(!save(u"bare/korea.ini"_s, m_actual).isEmpty());
        QVERIFY(!save(u"bare/empty.ini"_s, "").isEmpty());
        QVERIFY(!save(u"bare/notes.ini"_s, "[NOTES]\nbring the drinks\n").isEmpty());
        QVERIFY(!save(u"bare/first.ini"_s, "[PREFERENCES]\n").isEmpty());
    }
    QStringList arguments{u"--score"_s};
    for (const QString &file : std::as_const(files))
        arguments << bare + file;
    const Run r = run(Program, arguments);
    QCOMPARE(QString::fromUtf8(r.err), QString(err).replace(u'@', bare));
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 0);
}

QTEST_GUILESS_MAIN(TestPoolCommands)
#include "test_pool_commands.moc"
