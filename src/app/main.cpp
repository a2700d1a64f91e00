// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/commands.h"
#include "app/windowentry.h"
#include "app/windowlibrary.h"

#include <QCoreApplication>

using namespace pronosto;

int main(int argc, char *argv[])
{
    app::setApplicationIdentity();
    // The command line decides the kind of application: the commands run with QtCore alone, and
    // only a window loads the window part with its libraries.
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    if (command.action == app::Action::Window)
        return app::runWindowEntry(app::WindowMainEntry, argc, argv);
    if (app::drawsPictures(command.action))
        return app::runWindowEntry(app::WindowDrawEntry, argc, argv);
    if (command.action == app::Action::HelpAll)
        return app::runWindowEntry(app::WindowHelpAllEntry, argc, argv);
    QCoreApplication application(argc, argv);
    return app::runCommand(command);
}
