// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/filelock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

namespace pronosto {

namespace {

// Held for as long as a window has the file open, never timed out: only a holder that has ended
// (its process gone, or the machine restarted) leaves a lock that may be taken over.
std::unique_ptr<QLockFile> lockFor(const QString &file)
{
    auto lock = std::make_unique<QLockFile>(FileLock::lockPathOf(file));
    lock->setStaleLockTime(0);
    return lock;
}

bool sameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

FileLock::FileLock() = default;

FileLock::~FileLock()
{
    release();
}

QString FileLock::lockPathOf(const QString &file)
{
    const QFileInfo info(file);
    return QDir(info.absolutePath()).filePath(u"."_s + info.fileName() + u".lock"_s);
}

FileLock::Outcome FileLock::acquire(const QString &file)
{
    if (m_lock && sameFile(file, m_file))
        return Outcome::Held;
    release();
    m_holder = {};
    std::unique_ptr<QLockFile> lock = lockFor(file);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_file = file;
        return Outcome::Held;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    lock->getLockInfo(&m_holder.pid, &m_holder.host, &m_holder.application);
    return Outcome::HeldElsewhere;
}

void FileLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_file.clear();
}

bool FileLock::heldElsewhere(const QString &file, Holder *holder)
{
    std::unique_ptr<QLockFile> lock = lockFor(file);
    if (lock->tryLock(0)) {
        lock->unlock();
        return false;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return false;
    if (holder)
        lock->getLockInfo(&holder->pid, &holder->host, &holder->application);
    return true;
}

} // namespace pronosto
