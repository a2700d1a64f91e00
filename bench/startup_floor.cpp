// Start-up floor: the smallest Qt Widgets program with a main window, measured the same way as
// startup_pronosto.

#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(u"Pronosto"_s));
    window.showMaximized();
    QuitWhenShown quit;
    window.windowHandle()->installEventFilter(&quit);
    return QApplication::exec();
}
