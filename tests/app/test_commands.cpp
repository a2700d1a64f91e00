#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(PRONOSTO_TEST_DATA) + u'/' + name;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Runs the built program as a user would, without any display.
class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reportGoesToStandardOutput_data();
    void reportGoesToStandardOutput();
    void reportGoesToAFile();
    void scheduleGoesToStandardOutput();
    void modelErrorsGoToStandardErrorAndTheCommandGoesOn();
    void refusesWithoutSavedResults_data();
    void refusesWithoutSavedResults();
    void usesTheUsualResultsFile();
    void badCommandLinesShowTheUsage_data();
    void badCommandLinesShowTheUsage();
    void helpAndVersion();
    void unwritableReportFails();

private:
    Run run(const QStringList &arguments);

    QString m_program;
    QTemporaryDir m_home;
};

void TestCommands::initTestCase()
{
    m_program = QStringLiteral(PRONOSTO_BINARY_DIR) + u"/pronosto"_s;
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
    QVERIFY(m_home.isValid());
}

Run TestCommands::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display, a known locale, and a per-user data folder of the test's own.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"LC_ALL"_s, u"C"_s);
    env.insert(u"HOME"_s, m_home.path());
    env.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
    process.setProcessEnvironment(env);
    process.start(m_program, arguments);
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestCommands::reportGoesToStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("golden");
    const QString en = dataFile(u"results_midtournament_en.ini"_s);
    const QString fr = dataFile(u"results_midtournament_fr.ini"_s);
    QTest::newRow("no OUT") << QStringList{u"--report"_s, u"--results"_s, en} << u"report_midtournament_en.txt"_s;
    QTest::newRow("OUT is -") << QStringList{u"--report"_s, u"-"_s, u"--results"_s, fr} << u"report_midtournament_fr.txt"_s;
    QTest::newRow("results first") << QStringList{u"--results"_s, fr, u"--report"_s} << u"report_midtournament_fr.txt"_s;
}

void TestCommands::reportGoesToStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, golden);
    const Run r = run(arguments);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, readBytes(dataFile(golden)));
}

void TestCommands::reportGoesToAFile()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"Pronosto Report.txt"_s);
    QVERIFY(writeBytes(out, "an older, longer report that must go entirely\r\n"));
    const Run r = run({u"--report"_s, out, u"--results"_s, dataFile(u"results_midtournament_fr.ini"_s)});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(readBytes(out), readBytes(dataFile(u"report_midtournament_fr.txt"_s)));
}

void TestCommands::scheduleGoesToStandardOutput()
{
    const Run r = run({u"--schedule"_s, u"--results"_s, dataFile(u"results_midtournament_en.ini"_s)});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.size(), 64 + 1);
    QCOMPARE(lines.last(), QByteArray());
    QVERIFY(lines[0].startsWith("1:  "));
    QVERIFY2(lines[0].endsWith(":  France - Senegal"), lines[0].constData());
    QVERIFY2(lines[48].endsWith(":  Germany - Paraguay"), lines[48].constData());
    QVERIFY2(lines[58].endsWith(":  52 - 56"), lines[58].constData());
    QVERIFY(lines[63].startsWith("64: "));
}

void TestCommands::modelErrorsGoToStandardErrorAndTheCommandGoesOn()
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    QByteArray bytes = readBytes(dataFile(u"results_midtournament_en.ini"_s));
    bytes.replace("[GROUP A]\nGame1=0-1\n", "[GROUP A]\nGame1=x1-1\n");
    QVERIFY(writeBytes(results, bytes));
    const Run r = run({u"--report"_s, u"--results"_s, results});
    QCOMPARE(r.status, 0);
    QVERIFY(!r.err.isEmpty());
    const QList<QByteArray> errors = r.err.trimmed().split('\n');
    for (const QByteArray &line : errors)
        QCOMPARE(line, "'x1' is not a valid integer value"_ba);
    QVERIFY(r.out.contains("\r\n         France - Senegal        : x1 - 1 \r\n"));
    QCOMPARE(r.out.count("\r\n"), 193);
}

void TestCommands::refusesWithoutSavedResults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("no FirstTime") << "[PREFERENCES]\nLanguage=2\n[GROUP A]\nGame1=1-0\n"_ba << true;
    QTest::newRow("FirstTime 1") << "[PREFERENCES]\nFirstTime=1\n"_ba << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestCommands::refusesWithoutSavedResults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    if (exists)
        QVERIFY(writeBytes(results, content));
    const QString out = dir.filePath(u"report.txt"_s);
    for (const QStringList &arguments : {QStringList{u"--report"_s, out, u"--results"_s, results},
                                         QStringList{u"--schedule"_s, u"--results"_s, results}}) {
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith("pronosto: ") && r.err.contains(QDir::toNativeSeparators(results).toUtf8()),
                 r.err.constData());
        QVERIFY(!QFile::exists(out));
    }
    QCOMPARE(readBytes(results), content);
}

void TestCommands::usesTheUsualResultsFile()
{
    // Without --results the per-user data folder's file is used.
    const QString folder = m_home.filePath(u"data/Pronosto"_s);
    QVERIFY(QDir().mkpath(folder));
    const Run missing = run({u"--report"_s});
    QCOMPARE(missing.status, 2);
    QVERIFY(missing.err.contains(QDir::toNativeSeparators(folder + u"/Pronosto.ini"_s).toUtf8()));

    QVERIFY(QFile::copy(dataFile(u"results_midtournament_en.ini"_s), folder + u"/Pronosto.ini"_s));
    const Run found = run({u"--report"_s});
    QCOMPARE(found.status, 0);
    QCOMPARE(found.out, readBytes(dataFile(u"report_midtournament_en.txt"_s)));
    QVERIFY(QFile::remove(folder + u"/Pronosto.ini"_s));
}

void TestCommands::badCommandLinesShowTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s};
    QTest::newRow("missing value") << QStringList{u"--report"_s, u"--results"_s};
    QTest::newRow("two commands") << QStringList{u"--report"_s, u"--schedule"_s};
    QTest::newRow("two outputs") << QStringList{u"--report"_s, u"a.txt"_s, u"b.txt"_s};
    QTest::newRow("output without report") << QStringList{u"--schedule"_s, u"a.txt"_s};
    QTest::newRow("stray argument") << QStringList{u"a.txt"_s};
}

void TestCommands::badCommandLinesShowTheUsage()
{
    QFETCH(QStringList, arguments);
    const Run r = run(arguments);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("pronosto: "), r.err.constData());
    QVERIFY(r.err.contains("Usage: "));
    QVERIFY(!QFile::exists(u"a.txt"_s));
}

void TestCommands::helpAndVersion()
{
    const Run help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("--report"));
    QVERIFY(help.out.contains("--schedule"));
    QVERIFY(help.out.contains("--results <FILE>"));
    const Run version = run({u"--version"_s});
    QCOMPARE(version.status, 0);
    QVERIFY2(version.out.startsWith("Pronosto 1."), version.out.constData());
}

void TestCommands::unwritableReportFails()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"missing/report.txt"_s);
    const Run r = run({u"--report"_s, out, u"--results"_s, dataFile(u"results_midtournament_en.ini"_s)});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QByteArray());
    const QByteArray message = "Unable to write to " + QDir::toNativeSeparators(out).toUtf8();
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(!QFile::exists(dir.filePath(u"missing"_s)));
}

QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
