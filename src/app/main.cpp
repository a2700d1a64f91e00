#include "app/commandline.h"
#include "app/commands.h"

#include <QCoreApplication>

using namespace pronosto;

int main(int argc, char *argv[])
{
    app::setApplicationIdentity();
    // The command line decides the kind of application: the commands run without a display.
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    if (command.action == app::Action::Window) {
        // The main window's start goes here, as one call that creates the QApplication, the window
        // (with command.resultsPath) and runs the event loop. Until then: a message and status 1.
        QCoreApplication application(argc, argv);
        return app::runCommand(command);
    }
    QCoreApplication application(argc, argv);
    return app::runCommand(command);
}
