// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The built program run as a user runs it from a shell, in a home of the test's own: its data,
// settings and cache folders are the test's, so nothing of the real user's is read or written.

#include "program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace pronosto::testing {

class PrivateHome
{
public:
    // The program built with the tests.
    static QString program() { return QStringLiteral(PRONOSTO_BINARY_DIR) + QStringLiteral("/pronosto"); }

    // The home made and the program built: what a test checks before it runs anything.
    bool isValid() const { return m_home.isValid() && QFile::exists(program()); }
    QString filePath(const QString &relative) const { return m_home.filePath(relative); }

    ProgramRun run(const QStringList &arguments) const
    {
        QProcessEnvironment env = headlessEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        return runProgram(program(), arguments, env);
    }

    // Writes the bytes to a file below the home, making its folders; its path, or empty when that
    // fails.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = m_home.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // A new results file of the edition made with --new, with the groups' scores typed in as a user
    // types them ("Game1=2-1" under the group's section) and, when given, the language set. A group
    // is its letter and its results in the order of play, "A:2-0,1-1,,": an empty one stays open.
    // The file's path, or empty when it could not be made.
    QString predictions(const QString &edition, const QStringList &groups, std::optional<int> language = {})
    {
        const QString path = m_home.filePath(QStringLiteral("predictions%1.ini").arg(++m_files));
        if (run({QStringLiteral("--new"), path, QStringLiteral("--edition"), edition}).status != 0)
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        file.close();
        QString section;
        for (QString &line : lines) {
            if (line.startsWith(u'['))
                section = line;
            else if (language && line.startsWith(QStringLiteral("Language=")))
                line = QStringLiteral("Language=%1").arg(*language);
            for (const QString &group : groups) {
                if (section != QStringLiteral("[GROUP %1]").arg(group.at(0)) || !line.startsWith(QStringLiteral("Game")))
                    continue;
                const int game = line.mid(4, line.indexOf(u'=') - 4).toInt();
                const QString result = group.mid(2).split(u',').value(game - 1);
                if (!result.isEmpty())
                    line = QStringLiteral("Game%1=%2").arg(game).arg(result);
            }
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(lines.join(u'\n').toUtf8());
        return path;
    }

private:
    QTemporaryDir m_home;
    int m_files = 0;
};

} // namespace pronosto::testing
