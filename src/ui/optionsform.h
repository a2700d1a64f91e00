// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lang/options.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace pronosto::lang {
class Translator;
}

namespace pronosto::ui {

class Prompter;

// The preferences dialog: language, favourite team and time zone. On a first run it shows its
// built-in English texts and cannot be cancelled; OK needs a language and a time zone.
class TOptionsForm : public QDialog
{
    Q_OBJECT

public:
    // `system`: the desktop's language and time zone, which a first run offers.
    TOptionsForm(lang::Translator &translator, Prompter &prompter, QWidget *parent = nullptr,
                 const lang::SystemSettings &system = lang::SystemSettings());

    void FormShow();
    void LangCBChange();
    void FavCBChange();
    void OKButtonClick();
    void CancelButtonClick();

public Q_SLOTS:
    // Escape and the window's close do what Cancel does, and nothing while Cancel is disabled.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    lang::OptionsDialogLogic m_logic;
    Prompter &m_prompter;
    QGroupBox *m_panel;
    QLabel *m_langLabel;
    QLabel *m_favLabel;
    QLabel *m_timeZoneLabel;
    QComboBox *m_langCB;
    QComboBox *m_favCB;
    QComboBox *m_timeZoneCB;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    bool m_shown = false;
};

} // namespace pronosto::ui
