// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in two parts: the headless commands start with QtCore and the core alone, and the
// window part is loaded from beside the program or from its installed folder only for a window.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Program = QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto");
const QString WindowPart = QStringLiteral(PRONOSTO_WINDOW_LIBRARY_FILE);
const QString UiData = QStringLiteral(PRONOSTO_UI_TEST_DATA);

// The environment of a run without a display; with `traceLoading`, the dynamic loader lists on
// standard error every shared object it maps (glibc's LD_DEBUG), also those opened later.
QProcessEnvironment environment(bool traceLoading)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"LC_ALL"_s, u"C"_s);
    if (traceLoading)
        env.insert(u"LD_DEBUG"_s, u"files"_s);
    return env;
}

// The shared objects named in an LD_DEBUG=files trace, as the loader found them.
QStringList loadedObjects(const QByteArray &trace)
{
    static const QRegularExpression line(uR"(file=(\S+) \[\d+\];\s+(?:needed|dynamically loaded) by)"_s);
    QStringList objects;
    for (const QRegularExpressionMatch &m : line.globalMatch(QString::fromLocal8Bit(trace)))
        objects << m.captured(1);
    return objects;
}

bool copyExecutable(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to)
        && QFile::setPermissions(to, QFile::permissions(from));
}

} // namespace

class TestWindowPart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandsLoadNoWindowLibrary_data();
    void commandsLoadNoWindowLibrary();
    void missingWindowPartIsReported_data();
    void missingWindowPartIsReported();
    void installedWindowPartIsFound();
};

void TestWindowPart::commandsLoadNoWindowLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString results = UiData + u"/complete.ini"_s;
    QTest::newRow("--report") << QStringList{u"--report"_s, u"--results"_s, results} << 0;
    QTest::newRow("--schedule") << QStringList{u"--schedule"_s, u"--results"_s, results} << 0;
    QTest::newRow("--explain") << QStringList{u"--explain"_s, u"--results"_s, results} << 0;
    QTest::newRow("--score") << QStringList{u"--score"_s, results, results, u"--csv"_s} << 0;
    static const QTemporaryDir out;
    QTest::newRow("--actual-results") << QStringList{u"--actual-results"_s, out.filePath(u"actual.ini"_s)} << 0;
    QTest::newRow("--ics") << QStringList{u"--ics"_s, QDir::temp().filePath(u"pronosto-layering-%1.ics"_s.arg(
                                                          QCoreApplication::applicationPid())),
                                          u"--results"_s, results}
                           << 0;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0;
    QTest::newRow("bad command line") << QStringList{u"--no-such-command"_s} << 2;
}

void TestWindowPart::commandsLoadNoWindowLibrary()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QProcess process;
    process.setProcessEnvironment(environment(true));
    process.start(Program, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);

    const QStringList objects = loadedObjects(process.readAllStandardError());
    QVERIFY2(objects.filter(u"libQt6Core.so"_s).size() == 1, qPrintable(objects.join(u'\n')));
    static const QRegularExpression windowOnly(
        u"Qt6(Gui|Widgets|PrintSupport|Multimedia|DBus|XcbQpa|OpenGL)|fluidsynth|gst|cups|pulse|asound|"
        u"fontconfig|freetype|X11|xcb|pronosto_window"_s);
    const QStringList unwanted = objects.filter(windowOnly);
    QVERIFY2(unwanted.isEmpty(), qPrintable(unwanted.join(u'\n')));
}

void TestWindowPart::missingWindowPartIsReported_data()
{
    QTest::addColumn<QByteArray>("library"); // the file beside the program, or none
    QTest::addColumn<QString>("reason");     // how the message goes on, after the folder
    QTest::newRow("none") << QByteArray() << u"not found at %1/"_s;
    QTest::newRow("damaged") << QByteArray("not a shared library\n") << u"Cannot load library %1/"_s;
}

void TestWindowPart::missingWindowPartIsReported()
{
    QFETCH(QByteArray, library);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString alone = dir.filePath(u"pronosto"_s);
    QVERIFY(copyExecutable(Program, alone));
    if (!library.isNull()) {
        QFile file(dir.filePath(QFileInfo(WindowPart).fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(library) == library.size());
    }
    QProcess process;
    process.setProcessEnvironment(environment(false));
    process.start(alone, {u"--results"_s, UiData + u"/complete.ini"_s});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    QVERIFY2(error.startsWith(u"pronosto: the window part cannot be loaded: "_s + reason.arg(folder)),
             qPrintable(error));
    QVERIFY2(error.contains(u"the commands of --help work without it"_s), qPrintable(error));
}

void TestWindowPart::installedWindowPartIsFound()
{
    // The installed layout: bin/pronosto and the window part in its private folder.
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(u"bin"_s);
    const QString program = bin + u"/pronosto"_s;
    const QString library = QDir::cleanPath(bin + u"/" PRONOSTO_WINDOW_FOLDER_FROM_PROGRAM "/"_s
                                            + QFileInfo(WindowPart).fileName());
    QVERIFY(copyExecutable(Program, program));
    QVERIFY(copyExecutable(WindowPart, library));
    const QString results = prefix.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(UiData + u"/complete.ini"_s, results));

    QProcess process;
    process.setProcessEnvironment(environment(true));
    process.start(program, {u"--results"_s, results});
    QVERIFY(process.waitForStarted());
    QByteArray trace;
    const auto loaded = [&] {
        trace += process.readAllStandardError();
        return loadedObjects(trace).contains(library);
    };
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), 30000);
    // Then the window comes up and waits for the user (its closing is test_ui_program's).
    QTest::qWait(500);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    QVERIFY(process.waitForFinished(30000));
    // FluidSynth and its sound libraries wait for the first tune.
    trace += process.readAllStandardError();
    const QStringList tune = loadedObjects(trace).filter(u"fluidsynth"_s);
    QVERIFY2(tune.isEmpty(), qPrintable(tune.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestWindowPart)
#include "test_windowpart.moc"
