#include "app/commandline.h"
#include "app/commands.h"
#include "ui/gui.h"

#include <QCoreApplication>

using namespace pronosto;

int main(int argc, char *argv[])
{
    app::setApplicationIdentity();
    // The command line decides the kind of application: the commands run without a display.
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    if (command.action == app::Action::Window)
        return ui::runMainWindow(argc, argv, command.resultsPath);
    QCoreApplication application(argc, argv);
    return app::runCommand(command);
}
