// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself, started as a user starts it (offscreen), comes up on a results file and
// ends cleanly when asked to, leaving the file as it was.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Whether the process catches SIGTERM yet, which the program arranges once its window exists
// (the caught-signal mask in /proc). A slow start, as under the sanitizers on a busy machine,
// then only makes the test wait longer.
bool catchesTermination(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ULL << (SIGTERM - 1))) != 0;
        }
    }
    return false;
}

} // namespace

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
    // Up and waiting for the user: its window has taken over the termination request, and it is
    // still running a moment later, with nothing reported.
    QTRY_VERIFY_WITH_TIMEOUT(program.state() != QProcess::Running || catchesTermination(program.processId()), 20000);
    QTest::qWait(300);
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
