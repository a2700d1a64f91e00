// The program itself, started as a user starts it (offscreen), comes up on a results file and
// ends cleanly when asked to, leaving the file as it was.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comesUpAndQuitsCleanly();
};

void TestProgram::comesUpAndQuitsCleanly()
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Pronosto.ini"_s);
    QVERIFY(QFile::copy(QStringLiteral(PRONOSTO_UI_TEST_DATA "/complete.ini"), results));
    QFile original(results);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PRONOSTO_BINARY_DIR "/pronosto"), {u"--results"_s, results});
    QVERIFY(program.waitForStarted());
    // Up and waiting for the user: still running a while later, with nothing reported.
    QTest::qWait(1500);
    QCOMPARE(program.state(), QProcess::Running);
    // Asked to end (as a logout does): nothing unsaved, so it closes at once.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile after(results);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_ui_program.moc"
