// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace pronosto {

// A lock held beside a results file while a window has it open (".NAME.lock" in the same folder),
// so that a second window on the same file, in this program or another run of it, knows. A lock
// left behind by a process that has ended is taken over.
class FileLock
{
public:
    enum class Outcome {
        Held,          // this window holds the file
        HeldElsewhere, // another window holds it: holder() says which
        Unavailable,   // no lock can be made there (no such folder yet, a folder we may not write)
    };
    struct Holder
    {
        qint64 pid = 0;
        QString host;
        QString application;
    };

    FileLock();
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock of `file`, giving up any other first; holding it already is enough.
    Outcome acquire(const QString &file);
    void release();
    // The file whose lock is held; empty when none is.
    const QString &file() const { return m_file; }
    // Who holds the lock that acquire() could not take.
    const Holder &holder() const { return m_holder; }

    // Whether another window holds `file` now (this one excepted), and who.
    static bool heldElsewhere(const QString &file, Holder *holder = nullptr);
    static QString lockPathOf(const QString &file);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_file;
    Holder m_holder;
};

} // namespace pronosto
