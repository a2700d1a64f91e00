// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Running the built program as a user would, for the tests of the exports.

#include "../support/bytes.h"
#include "../support/program.h"

#include <QString>
#include <QStringList>

namespace pronosto::testing {

inline QString dataFile(const QString &name)
{
    return QStringLiteral(PRONOSTO_TEST_DATA) + u'/' + name;
}

using Run = ProgramRun;

// Without any display and in the C locale; with `home`, that folder is the user's home and data
// folder, so nothing of the real user's is read.
inline Run runProgram(const QString &program, const QStringList &arguments, const QString &home = QString())
{
    QProcessEnvironment env = headlessEnvironment();
    if (!home.isEmpty()) {
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    }
    return runProgram(program, arguments, env);
}

} // namespace pronosto::testing
