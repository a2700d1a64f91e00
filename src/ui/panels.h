// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/slotids.h"
#include "ui/layoutmetrics.h"

#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QList>

class QPushButton;

namespace pronosto::ui {

// Hints stay up this long, the program's setting for every control that carries one.
inline constexpr int HintDisplayMilliseconds = 10000;

class ScoreEdit;
class TeamNameLabel;

// The main window's named controls as the panels create them.
struct ControlRegistry
{
    QHash<QString, QWidget *> byName;
    QList<QWidget *> tabOrder;            // score and penalty boxes in screen order
    QList<TeamNameLabel *> teamLabels;    // the 161 team-name labels
    QList<QWidget *> panelTexts;          // every label and box inside a panel (favourite colouring)

    template<typename W>
    W *add(W *widget, const QString &name, bool panelText = true)
    {
        widget->setObjectName(name);
        byName.insert(name, widget);
        if (panelText)
            panelTexts.append(widget);
        return widget;
    }
};

// A read-only figure of a group table, drawn like a sunken edit box but never focused.
class StandingBox : public QLabel
{
    Q_OBJECT

public:
    explicit StandingBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The small bold "x" that clears one panel's scores; skipped by the Tab key.
QPushButton *makeClearButton(const LayoutMetrics &m, QWidget *parent);

// One group's score panel: the heading, the clear button and six matches of two rows (fixture
// label and score box) in the group's screen order.
class TGroupPanel : public QFrame
{
    Q_OBJECT

public:
    TGroupPanel(int group, const LayoutMetrics &m, ControlRegistry &controls, QWidget *parent = nullptr);

    int group() const { return m_group; }
    QPushButton *clearButton() const { return m_clearButton; }

    // The matches from top to bottom, and whether a match shows side 2 above side 1.
    static const std::array<int, GroupMatchCount> &blockOrder(int group);
    static bool sidesSwapped(int group, int match);

private:
    int m_group;
    QPushButton *m_clearButton;
};

// One group's table: place numbers, names and the eight figures of each place.
class TStandingsPanel : public QGroupBox
{
    Q_OBJECT

public:
    TStandingsPanel(int group, const LayoutMetrics &m, ControlRegistry &controls, QWidget *parent = nullptr);
};

// A knockout stage of two-row matches (1/8, 1/4 and 1/2 finals, third place): name slot, score box
// and penalty box per side, a "Pen." caption over the penalties and the stage's clear button.
class TKnockoutPanel : public QGroupBox
{
    Q_OBJECT

public:
    TKnockoutPanel(Stage stage, const LayoutMetrics &m, ControlRegistry &controls, int minimumWidth,
                   QWidget *parent = nullptr);

    Stage stage() const { return m_stage; }
    QPushButton *clearButton() const { return m_clearButton; }

    static int naturalWidth(const LayoutMetrics &m);

private:
    Stage m_stage;
    QPushButton *m_clearButton;
};

// The final: the two names side by side, their score boxes below and the penalties under "Pen.".
class TFinalPanel : public QGroupBox
{
    Q_OBJECT

public:
    TFinalPanel(const LayoutMetrics &m, ControlRegistry &controls, int width, QWidget *parent = nullptr);

    QPushButton *clearButton() const { return m_clearButton; }

private:
    QPushButton *m_clearButton;
};

// Object names of a stage's panel and heading.
QString stagePanelName(Stage stage); // GPFinal8 ... GPFinal

} // namespace pronosto::ui
