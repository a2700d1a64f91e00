// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace pronosto::ui {

// The game schedule: the 64 matches in a fixed-pitch list, built afresh at each opening.
class TScheduleForm : public QDialog
{
    Q_OBJECT

public:
    TScheduleForm(const QString &title, const QString &closeText, QWidget *parent = nullptr);

    // Empties the list and fills it with the lines.
    void setLines(const QStringList &lines);
    QStringList lines() const;

    void CloseButtonClick();

private:
    QListWidget *m_list;
    QPushButton *m_closeButton;
};

} // namespace pronosto::ui
