// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace pronosto::ui {

class EditionForm;

// The game schedule of an edition's window: a line a match in a fixed-pitch list, under a sentence
// that says which zone its times are in. Unlike 2002's it stays open beside the window and follows
// it: the teams as predictions settle them, the language, the zone.
class EditionScheduleForm : public QDialog
{
    Q_OBJECT

public:
    explicit EditionScheduleForm(QWidget *parent = nullptr);

    // Shows the lines, keeping the line chosen and the place scrolled to.
    void setContent(const QString &title, const QString &zoneSentence, const QStringList &lines,
                    const QString &closeText);
    QStringList lines() const;
    QString zoneSentence() const;

private:
    QLabel *m_zone;
    QListWidget *m_list;
    QPushButton *m_close;
};

// Opens the schedule window of an edition's window, or brings it forward when it is open.
EditionScheduleForm *showEditionSchedule(EditionForm &form);

} // namespace pronosto::ui
