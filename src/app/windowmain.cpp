// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window part's entry points (see windowentry.h).

#include "app/commandline.h"
#include "app/windowentry.h"
#include "ui/gui.h"

#include "app/commands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QtGlobal>

#include <type_traits>

using namespace pronosto;

extern "C" Q_DECL_EXPORT int pronosto_window_main(int argc, char **argv)
{
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    return ui::runMainWindow(argc, argv, command.resultsPath, command.openPath);
}

extern "C" Q_DECL_EXPORT int pronosto_window_help_all(int argc, char **argv)
{
    // Printing needs no screen: the window system's plugin that never shows anything.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    app::addOptions(parser);
    parser.process(application); // prints the help with Qt's options and ends the program
    return app::ExitOk;
}

static_assert(std::is_same_v<decltype(&pronosto_window_main), PronostoWindowEntry>);
static_assert(std::is_same_v<decltype(&pronosto_window_help_all), PronostoWindowEntry>);
