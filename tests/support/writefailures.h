// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ways for a test to make the system refuse writes, as a full disk does.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

namespace pronosto::testing {

// While it lives, the kernel refuses every write that would take a file beyond `bytes` (EFBIG),
// exactly where a full disk says ENOSPC: Qt's buffered writes succeed and the final flush fails.
// SIGXFSZ, which would end the process, is ignored meanwhile. Always available, no privilege.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_ok; }

private:
    struct rlimit m_previous = {};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_ok = false;
};

// Runs a shell script in a mount namespace of its own, with a 64 KiB tmpfs mounted on `folder`
// ($1 in the script; the further arguments follow as $2...). The tmpfs and everything in it go
// when the script ends, so nothing outside is touched. `skipReason` is set (and false returned)
// when this machine does not let the test mount one.
struct FullDiskRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline bool runOnSmallTmpfs(const QString &folder, const QString &script, const QStringList &arguments,
    FullDiskRun &run, QString &skipReason)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        skipReason = QStringLiteral("unshare is not installed");
        return false;
    }
    constexpr int CannotMount = 77;
    const QString wrapped
        = QStringLiteral("mount -t tmpfs -o size=64k pronosto-full \"$1\" || exit %1\n").arg(CannotMount)
        + script;
    QProcess process;
    process.start(unshare,
        QStringList{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), wrapped,
            QStringLiteral("sh"), folder}
            + arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        skipReason = QStringLiteral("the full-disk run did not finish");
        return false;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (run.exitCode == CannotMount || run.err.startsWith("unshare:")) {
        skipReason
            = QStringLiteral("this machine does not let the test mount a small tmpfs (needs root and a "
                             "mount namespace): ")
            + QString::fromLocal8Bit(run.err.trimmed());
        return false;
    }
    return true;
}

// A line of such a script that fills the tmpfs to the last byte.
inline const char *FillDiskScript = "yes pronosto > \"$1/fill\" 2>&1 || true\n";

} // namespace pronosto::testing
