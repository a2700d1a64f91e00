// Start-up probe: what the program does to come up on a results file (argument 1), until the
// main window has been shown and painted once. Run by bench_ui_startup.

#include "startup_probe.h"
#include "ui/mainform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    pronosto::ui::MainFormSettings settings;
    settings.resultsPath = QApplication::arguments().value(1);
    pronosto::ui::TMainForm form(settings);
    form.showMaximized();
    QuitWhenShown quit;
    form.windowHandle()->installEventFilter(&quit);
    return QApplication::exec();
}
