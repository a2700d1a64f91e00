// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diag/trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#endif

namespace pronosto::trace {

using namespace Qt::StringLiterals;

namespace {

#ifdef PRONOSTO_TRACE_DEFAULT_ON
bool s_enabled = true;
#else
bool s_enabled = false;
#endif
QString s_path;
QString s_lastError;
QString s_openError; // why the last open failed, when it failed before any QFile was involved
std::unique_ptr<QFile> s_file;
FailureListener s_failureListener;

QString stamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

bool fail()
{
    const QString reason = !s_openError.isEmpty() ? std::exchange(s_openError, QString())
                                                  : (s_file ? s_file->errorString() : QString());
    s_lastError = QStringLiteral("I/O error writing %1: %2").arg(QDir::toNativeSeparators(tracePath()), reason);
    return false;
}

// A failed write closes the log: it cannot be trusted any more, and the user hears of it once.
bool put(const QString &text)
{
    if (!s_file)
        return true;
    const QByteArray bytes = text.toUtf8();
    if (s_file->write(bytes) == bytes.size())
        return true;
    fail();
    s_file.reset();
    return false;
}

// A dump that could not be written: tell the listener, as the start's failure is told.
bool reported(bool written)
{
    if (!written && s_failureListener)
        s_failureListener(s_lastError);
    return written;
}

bool line(const QString &text)
{
    return put(text + u"\r\n"_s);
}

// The caller text goes out on its own first (the log is unbuffered), so a crash inside a dump still
// shows who called.
bool callerFirst(const QString &caller)
{
    return put(caller);
}

// The log is emptied on every start: a symbolic link planted at its path must not make that
// empty someone else's file, so the last part of the path is never followed. Unbuffered: a write
// that fails (a full disk) fails where it happens, not at some later flush.
bool openWithoutFollowingLinks(QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        s_openError = qt_error_string(errno);
        return false;
    }
    return file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
#else
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
#endif
}

} // namespace

bool TraceEnabled()
{
    return s_enabled;
}

void setTraceEnabled(bool enabled)
{
    s_enabled = enabled;
}

QString tracePath()
{
    return s_path.isEmpty() ? QDir(defaultFolder()).filePath(u"aaatrace.log"_s) : s_path;
}

void setTracePath(const QString &path)
{
    s_path = path;
}

QString lastError()
{
    return s_lastError;
}

void setFailureListener(FailureListener listener)
{
    s_failureListener = std::move(listener);
}

bool TraceStart()
{
    if (!s_enabled)
        return true;
    if (s_path.isEmpty())
        QDir().mkpath(defaultFolder());
    s_file = std::make_unique<QFile>(tracePath());
    if (!openWithoutFollowingLinks(*s_file)) {
        fail();
        s_file.reset();
        return false;
    }
    return line(u"START TRACE - "_s + stamp());
}

bool TraceEnd()
{
    if (!s_enabled || !s_file)
        return true;
    const bool ok = line(u"END TRACE - "_s + stamp());
    s_file.reset();
    return ok;
}

bool TraceRecords(const QString &caller, const QString &label, const GroupStandingsRecord *records)
{
    if (!s_enabled || !s_file)
        return true;
    if (!callerFirst(caller) || !line(u" - "_s + label + u":"_s))
        return reported(false);
    QString out;
    for (int n = 1; n <= 4; ++n) {
        const GroupStandingsRecord &r = records[n - 1];
        const QString num = QString::number(n);
        auto field = [&](QLatin1StringView prefix, const QString &value) {
            out += prefix + num + u"]= "_s + value + u"\r\n"_s;
        };
        auto number = [&](QLatin1StringView prefix, std::int32_t value) { field(prefix, QString::number(value)); };
        field("     TeamName    ["_L1, r.TeamName);
        number("     Points      ["_L1, r.Points);
        number("     Played      ["_L1, r.Played);
        number("     Wins        ["_L1, r.Wins);
        number("     Ties        ["_L1, r.Ties);
        number("     Losses      ["_L1, r.Losses);
        number("     GoalsFor    ["_L1, r.GoalsFor);
        number("     GoalsAgainst["_L1, r.GoalsAgainst);
        number("     PlusMinus   ["_L1, r.PlusMinus);
        out += "     TieFlag     ["_L1 + num + (r.TieFlag ? u"]= TRUE\r\n"_s : u"]= FALSE\r\n"_s);
        field("     Opp1Name    ["_L1, r.Opp1Name);
        number("     Opp1GoalsF  ["_L1, r.Opp1GoalsF);
        number("     Opp1GoalsA  ["_L1, r.Opp1GoalsA);
        field("     Opp2Name    ["_L1, r.Opp2Name);
        number("     Opp2GoalsF  ["_L1, r.Opp2GoalsF);
        number("     Opp2GoalsA  ["_L1, r.Opp2GoalsA);
        field("     Opp3Name    ["_L1, r.Opp3Name);
        number("     Opp3GoalsF  ["_L1, r.Opp3GoalsF);
        number("     Opp3GoalsA  ["_L1, r.Opp3GoalsA);
        number("     TiePoints   ["_L1, r.TiePoints);
        number("     TieGoalDiff ["_L1, r.TieGoalDiff);
        number("     TieGoalsFor ["_L1, r.TieGoalsFor);
        out += u"     ----\r\n"_s;
    }
    return reported(put(out));
}

bool TraceValue(const QString &caller, const QString &label, std::int32_t value)
{
    if (!s_enabled || !s_file)
        return true;
    return reported(callerFirst(caller) && line(u" - Value of "_s + label + u": "_s + QString::number(value)));
}

} // namespace pronosto::trace
