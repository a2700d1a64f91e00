// The window part's entry points (see windowentry.h).

#include "app/commandline.h"
#include "app/windowentry.h"
#include "ui/gui.h"

#include <QtGlobal>

#include <type_traits>

using namespace pronosto;

extern "C" Q_DECL_EXPORT int pronosto_window_main(int argc, char **argv)
{
    const app::CommandLine command = app::parseCommandLine(app::argumentsOf(argc, argv));
    return ui::runMainWindow(argc, argv, command.resultsPath, command.openPath);
}

static_assert(std::is_same_v<decltype(&pronosto_window_main), PronostoWindowEntry>);
