// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up floor with as many controls as the main window, of the same kinds: a maximised main
// window with a menu bar of 9 menus and 77 items, and in a scroll area 21 panels holding 160 edit
// boxes, 541 labels and 16 buttons, every one named and filled, at fixed places. Plain Qt Widgets:
// no results file, no model, no binding. Started and measured as the program is (startup_probe.cpp).

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int PanelCount = 21;
constexpr int EditCount = 160;
constexpr int LabelCount = 541;
constexpr int ButtonCount = 16;
constexpr int Columns = 4; // cells a panel row
constexpr int CellWidth = 88;
constexpr int CellHeight = 20;

const std::array<QString, 8> Names = {u"Argentina"_s, u"Brazil"_s, u"Cameroon"_s, u"Denmark"_s,
                                      u"Ecuador"_s,   u"France"_s, u"Germany"_s,  u"Ireland"_s};

QWidget *makePanels()
{
    auto *area = new QWidget;
    std::array<QWidget *, PanelCount> panels{};
    std::array<int, PanelCount> filled{};
    for (int p = 0; p < PanelCount; ++p) {
        QWidget *panel = p % 2 ? static_cast<QWidget *>(new QGroupBox(u"Group %1"_s.arg(p), area))
                               : new QFrame(area);
        panel->setObjectName(u"Panel%1"_s.arg(p));
        if (auto *frame = qobject_cast<QFrame *>(panel))
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panels[static_cast<size_t>(p)] = panel;
    }
    // The controls go round the panels in turn, each to the next free cell of its panel.
    const auto place = [&](QWidget *control, int index) {
        const int p = index % PanelCount;
        const int cell = filled[static_cast<size_t>(p)]++;
        control->setParent(panels[static_cast<size_t>(p)]);
        control->setGeometry(8 + cell % Columns * CellWidth, 20 + cell / Columns * CellHeight, CellWidth - 4,
                             CellHeight - 2);
    };
    int index = 0;
    for (int i = 0; i < EditCount; ++i, ++index) {
        auto *edit = new QLineEdit(QString::number(i % 5));
        edit->setObjectName(u"Edit%1"_s.arg(i));
        edit->setMaxLength(2);
        place(edit, index);
    }
    for (int i = 0; i < LabelCount; ++i, ++index) {
        const QString text = i % 3 ? Names[static_cast<size_t>(i) % Names.size()] : QString::number(i % 10);
        auto *label = new QLabel(text);
        label->setObjectName(u"Label%1"_s.arg(i));
        place(label, index);
    }
    for (int i = 0; i < ButtonCount; ++i, ++index) {
        auto *button = new QPushButton(u"x"_s);
        button->setObjectName(u"Button%1"_s.arg(i));
        place(button, index);
    }
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int p = 0; p < PanelCount; ++p) {
        const int rows = (filled[static_cast<size_t>(p)] + Columns - 1) / Columns;
        QWidget *panel = panels[static_cast<size_t>(p)];
        panel->setGeometry(x, y, Columns * CellWidth + 16, 28 + rows * CellHeight);
        rowHeight = std::max(rowHeight, panel->height());
        x += panel->width() + 4;
        if (p % 4 == 3) {
            x = 0;
            y += rowHeight + 4;
            rowHeight = 0;
        }
    }
    area->setMinimumSize(4 * (Columns * CellWidth + 20), y + rowHeight);
    return area;
}

void makeMenus(QMainWindow &window)
{
    constexpr int Menus = 9;
    constexpr int Items = 77;
    std::array<QMenu *, Menus> menus{};
    for (int m = 0; m < Menus; ++m) {
        QMenu *menu = m < 4 ? window.menuBar()->addMenu(u"&Menu %1"_s.arg(m))
                            : menus[static_cast<size_t>(m % 4)]->addMenu(u"Sub %1"_s.arg(m));
        menu->setObjectName(u"Menu%1"_s.arg(m));
        menus[static_cast<size_t>(m)] = menu;
    }
    for (int i = 0; i < Items; ++i) {
        QMenu *menu = menus[static_cast<size_t>(i % Menus)];
        QAction *item = menu->addAction(Names[static_cast<size_t>(i) % Names.size()]);
        item->setObjectName(u"Item%1"_s.arg(i));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Pronosto - Korea/Japan"_s);
    makeMenus(window);
    auto *scroll = new QScrollArea;
    scroll->setWidget(makePanels());
    window.setCentralWidget(scroll);
    window.showMaximized();
    return QApplication::exec();
}
