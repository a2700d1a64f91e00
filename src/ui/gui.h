// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/mainform.h"

namespace pronosto::ui {

// The windowed program: creates the application, builds the main window on the results file
// (empty: the usual one; a first run shows the preferences dialog before the window), with the
// boxes of `openPath` when one is given, shows it maximised and runs the event loop until the user
// leaves. Returns the exit status.
int runMainWindow(int &argc, char **argv, const QString &resultsPath, const QString &openPath = QString());

// The same inside an existing QApplication.
int runMainWindow(const MainFormSettings &settings);

} // namespace pronosto::ui
