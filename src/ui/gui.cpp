#include "ui/gui.h"

#include "ui/termination.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

int runMainWindow(const MainFormSettings &settings)
{
    TMainForm form(settings);
    form.showMaximized();
    closeOnTerminationRequest(&form);
    return QApplication::exec();
}

int runMainWindow(int &argc, char **argv, const QString &resultsPath, const QString &openPath)
{
    QApplication application(argc, argv);
    const QString icon = u":/pictures/program.png"_s;
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    MainFormSettings settings;
    settings.resultsPath = resultsPath;
    settings.openPath = openPath;
    return runMainWindow(settings);
}

} // namespace pronosto::ui
