// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up floor: the smallest Qt Widgets program with a main window, started and measured as
// the program is (startup_probe.cpp).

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
    return QApplication::exec();
}
