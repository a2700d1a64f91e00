// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// --check-edition and --editions, run as a user runs them, without any display.

#include "../support/privatehome.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using pronosto::testing::ProgramRun;

// Starts the program with chosen arguments, as a user would from a terminal, and compares its exit
// status, output and error text with what is expected. All tests go through one private home,
// which holds the files they write and gives the program its data folder, so whatever a test
// leaves there is still present for the tests after it. Qt Test runs initTestCase first and skips
// the rest if it fails. Slots ending in _data fill the rows for the slot of the same name. In
// these tests status 0 means done and 2 means refused, with the reason on the error stream.
class TestEditionCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkEdition_data();
    void checkEdition();
    void editionsListsBuiltInAndUserFiles();
    void editionCommandsGoAlone_data();
    void editionCommandsGoAlone();
    void newFileOfEachEdition_data();
    void newFileOfEachEdition();
    void newFileNeverReplacesOne();

private:
    ProgramRun run(const QStringList &arguments) const { return m_home.run(arguments); }
    QString write(const QString &relative, const QByteArray &bytes) const { return m_home.write(relative, bytes); }

    // Lives as long as the test object, so file names must not clash between tests: checkEdition
    // writes under check/, the tests of --new under new/, and the user editions go under data/.
    pronosto::testing::PrivateHome m_home;
};

void TestEditionCommands::initTestCase()
{
    // On failure the message is the program's path, which shows at once where the program was
    // expected.
    QVERIFY2(m_home.isValid(), qPrintable(m_home.program()));
}

void TestEditionCommands::checkEdition_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QFile shipped(QStringLiteral(PRONOSTO_SOURCE_DIR) + u"/src/editions/data/2026.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    // The @ in the expected texts stands for the path of the checked file, which is known only
    // once checkEdition has written it.
    QTest::newRow("the shipped 2026") << good << 0 << u"@: edition 2026, 2026 FIFA World Cup: no error\n"_s << QString();
    QByteArray unknownVenue = good;
    // The search text must match the file's spacing exactly. If it finds nothing, the bytes stay
    // valid and the row fails with status 0 instead of 2. The expected index 4 counts from 0, so
    // it is the fifth match of the list.
    unknownVenue.replace("\"venue\": \"boston\"", "\"venue\": \"bostn\"");
    QTest::newRow("an unknown venue")
        << unknownVenue << 2 << QString() << u"pronosto: @: matches[4].venue: no venue \"bostn\" in venues\n"_s;
    QTest::newRow("no JSON") << QByteArray("{\n\"edition\" 2026\n}\n") << 2 << QString()
                             << u"pronosto: @: line 2, column 12: missing name separator\n"_s;
}

void TestEditionCommands::checkEdition()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString path = write(u"check/%1.json"_s.arg(QString::fromUtf8(QTest::currentDataTag())), bytes);
    QVERIFY(!path.isEmpty());
    const ProgramRun r = run({u"--check-edition"_s, path});
    QCOMPARE(r.status, status);
    // QString::replace works in place, so it is given a copy. Both streams are compared whole,
    // which also proves that a good file prints nothing as an error and a bad one nothing as
    // output.
    QCOMPARE(QString::fromUtf8(r.out), QString(out).replace(u'@', path));
    QCOMPARE(QString::fromUtf8(r.err), QString(err).replace(u'@', path));
}

void TestEditionCommands::editionsListsBuiltInAndUserFiles()
{
    // One good edition and one bad in the user's folder: the good one is listed, the bad one named.
    QFile shipped(QStringLiteral(PRONOSTO_SOURCE_DIR) + u"/src/editions/data/2022.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray future = shipped.readAll();
    // The year must be one that is not built in, since a user file repeating a built-in edition is
    // left out. Teams and matches stay those of 2022, hence the 32 and 64 at the end of the 2030
    // line.
    future.replace("\"edition\": 2022", "\"edition\": 2030");
    future.replace("\"en\": \"2022 FIFA World Cup Qatar\"", "\"en\": \"A cup to come\"");
    const QString folder = m_home.filePath(u"data/Pronosto/editions"_s);
    QVERIFY(!write(u"data/Pronosto/editions/2030.json"_s, future).isEmpty());
    QVERIFY(!write(u"data/Pronosto/editions/broken.json"_s, "[]").isEmpty());

    const ProgramRun r = run({u"--editions"_s});
    // A bad file in the user's folder does not make the command fail: it is named on the error
    // stream and the status stays 0.
    QCOMPARE(r.status, 0);
    QCOMPARE(QString::fromUtf8(r.out), u"2002\t2002 FIFA World Cup Korea/Japan\t32\t64\n"
                                       u"2022\t2022 FIFA World Cup Qatar\t32\t64\n"
                                       u"2026\t2026 FIFA World Cup\t48\t104\n"
                                       u"2030\tA cup to come\t32\t64\n"_s);
    QCOMPARE(QString::fromUtf8(r.err),
             u"pronosto: "_s + folder + u"/broken.json: the file holds no JSON object\n"_s);
    // The home is shared, so without this the later runs would still find the 2030 edition and the
    // broken file in the user's folder.
    QDir(folder).removeRecursively();
}

void TestEditionCommands::editionCommandsGoAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("with --report") << QStringList{u"--editions"_s, u"--report"_s}
                                   << u"--check-edition and --editions go alone, without another command."_s;
    // The file x.json is never written here: the run is refused for its arguments, whatever the
    // file would hold.
    QTest::newRow("both") << QStringList{u"--editions"_s, u"--check-edition"_s, u"x.json"_s}
                          << u"--check-edition and --editions go alone, without another command."_s;
    QTest::newRow("with --results") << QStringList{u"--editions"_s, u"--results"_s, u"r.ini"_s}
                                    << u"--results does not go with --check-edition or --editions."_s;
    QTest::newRow("a stray file") << QStringList{u"--check-edition"_s, u"a.json"_s, u"b.json"_s}
                                  << u"Unexpected argument \"b.json\"."_s;
}

void TestEditionCommands::editionCommandsGoAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const ProgramRun r = run(arguments);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    // Only the beginning is compared, up to the end of the reason's line, so text printed after it
    // may change freely.
    QVERIFY2(QString::fromUtf8(r.err).startsWith(u"pronosto: "_s + reason + u'\n'), r.err.constData());
}

void TestEditionCommands::newFileOfEachEdition_data()
{
    QTest::addColumn<QStringList>("edition");
    QTest::addColumn<QString>("firstLines");
    QTest::addColumn<bool>("otherEdition");
    // Common start of the three expected files. Each row continues it without a gap, so the 2002
    // row, going straight on to [GROUP A], also proves that no Edition line was written.
    const QString preferences = u"[PREFERENCES]\nLanguage=0\nFavorite=0\nTimeZone=0\nGMT=x35\nFirstTime=0\n"_s;
    // Without --edition, the newest; its file names it.
    QTest::newRow("the newest") << QStringList{} << preferences + u"Edition=2026\n[GROUP A]\nGame1=-\n"_s << true;
    QTest::newRow("2022") << QStringList{u"--edition"_s, u"2022"_s} << preferences + u"Edition=2022\n[GROUP A]\n"_s
                          << true;
    // 2002's file is the one the program has always written: no edition named, read as ever.
    QTest::newRow("2002") << QStringList{u"--edition"_s, u"2002"_s} << preferences + u"[GROUP A]\nGame1=-\n"_s << false;
}

// A new file is made, names its edition, and is told apart: the commands read it as its edition's,
// and a pool never mixes it with 2002's.
void TestEditionCommands::newFileOfEachEdition()
{
    QFETCH(QStringList, edition);
    QFETCH(QString, firstLines);
    QFETCH(bool, otherEdition);
    const QString path = m_home.filePath(u"new/%1.ini"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
    QDir().mkpath(QFileInfo(path).path());
    const ProgramRun made = run(QStringList{u"--new"_s, path} + edition);
    QCOMPARE(made.status, 0);
    QCOMPARE(made.out, QByteArray());
    QCOMPARE(made.err, QByteArray());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.startsWith(firstLines.toUtf8()), content.left(200).constData());

    // Every edition has its report and its explanation.
    const ProgramRun report = run({u"--report"_s, u"--results"_s, path});
    QCOMPARE(report.status, 0);
    QCOMPARE(report.err, QByteArray());
    const ProgramRun explain = run({u"--explain"_s, u"--results"_s, path});
    QCOMPARE(explain.status, 0);
    QCOMPARE(explain.err, QByteArray());
    // A pool of its own edition, scored against that edition's real results (mixing is test_pool_commands').
    const ProgramRun pool = run({u"--score"_s, path});
    QCOMPARE(pool.status, 0);
    QVERIFY2(pool.out.contains(QFileInfo(path).completeBaseName().toUtf8()), pool.out.constData());
    if (otherEdition) {
        // The row's arguments are either empty, which means the newest edition, or --edition
        // followed by the year, so the last one is the year to look for in the report's title.
        const QString year = edition.isEmpty() ? u"2026"_s : edition.constLast();
        QVERIFY2(QString::fromUtf8(report.out).startsWith(u"Pronosto - %1 FIFA World Cup"_s.arg(year)),
                 report.out.constData());
        // Nothing played yet: no table has anything to explain.
        QCOMPARE(explain.out, QByteArray());
    }
    // The first reading left the position at the end of the file. Reading again from the start
    // shows that --report, --explain and --score changed nothing in it.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), content);
}

void TestEditionCommands::newFileNeverReplacesOne()
{
    const QString path = write(u"new/mine.ini"_s, "my own notes\n");
    const QString dangling = m_home.filePath(u"new/dangling.ini"_s);
    // A link whose target is missing counts as absent for QFile::exists, which follows links. The
    // program must refuse it all the same, or writing through it would create nowhere.ini, which
    // is checked after the loop.
    QVERIFY(QFile::link(m_home.filePath(u"new/nowhere.ini"_s), dangling));
    for (const QString &target : {path, dangling}) {
        const ProgramRun r = run({u"--new"_s, target});
        QCOMPARE(r.status, 2);
        QCOMPARE(QString::fromUtf8(r.err), u"pronosto: %1 exists already; --new writes a new file only.\n"_s.arg(target));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("my own notes\n"));
    QVERIFY(!QFile::exists(m_home.filePath(u"new/nowhere.ini"_s)));

    // An unknown year must be refused before anything is written, so the test also checks that no
    // 1999.ini was left behind.
    const ProgramRun unknown = run({u"--new"_s, m_home.filePath(u"new/1999.ini"_s), u"--edition"_s, u"1999"_s});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(QString::fromUtf8(unknown.err), u"pronosto: no edition 1999; the editions are 2002, 2022, 2026.\n"_s);
    QVERIFY(!QFile::exists(m_home.filePath(u"new/1999.ini"_s)));
}

QTEST_GUILESS_MAIN(TestEditionCommands)
#include "test_edition_commands.moc"
