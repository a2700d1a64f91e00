// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace pronosto::app {

// Where the window part may be, in the order they are tried: beside the program (the build folder,
// a copy run from its own folder), then the installed place relative to the program (lib/pronosto/).
QStringList windowLibraryCandidates(const QString &programFolder);

// The folder of the running program, found without an application object (which cannot exist yet:
// the window part creates its own). `argv0` serves where the system cannot tell.
QString programFolderOf(const char *argv0);

// Loads the window part and runs one of its entry points (windowentry.h) with main()'s arguments.
// A window part that cannot be found, loaded or entered is reported on standard error with what to
// do instead, and ends the program with ExitFailure.
int runWindowEntry(const char *entryName, int argc, char **argv);

} // namespace pronosto::app
