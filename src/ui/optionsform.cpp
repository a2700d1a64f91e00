// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/optionsform.h"

#include "lang/languagetables.h"
#include "lang/translator.h"
#include "ui/prompter.h"
#include "widgets/windowparts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

TOptionsForm::TOptionsForm(lang::Translator &translator, Prompter &prompter, QWidget *parent,
                           const lang::SystemSettings &system)
    : QDialog(parent)
    , m_logic(translator, system)
    , m_prompter(prompter)
{
    setObjectName(u"OptionsForm"_s);
    // Its close button does what Cancel does (reject), and nothing while Cancel is disabled.
    makeFixedDialog(this, KeepOnTop::No);
    setModal(true);

    const lang::OptionsCaptions captions = lang::BuiltInOptionsCaptions();
    setWindowTitle(captions.title);

    m_panel = new QGroupBox(captions.panel, this);
    m_panel->setObjectName(u"OptionsPanel"_s);
    m_langLabel = new QLabel(captions.language, m_panel);
    m_langLabel->setObjectName(u"LangLbl"_s);
    m_favLabel = new QLabel(captions.favorite, m_panel);
    m_favLabel->setObjectName(u"FavLbl"_s);
    m_timeZoneLabel = new QLabel(captions.timeZone, m_panel);
    m_timeZoneLabel->setObjectName(u"TimeZoneLbl"_s);

    m_langCB = new QComboBox(m_panel);
    m_langCB->setObjectName(u"LangCB"_s);
    for (QStringView text : lang::LanguageListTexts)
        m_langCB->addItem(text.toString());
    m_favCB = new QComboBox(m_panel);
    m_favCB->setObjectName(u"FavCB"_s);
    m_favCB->addItems(lang::FavoriteListTexts(lang::English));
    m_favCB->setMaxVisibleItems(16);
    m_timeZoneCB = new QComboBox(m_panel);
    m_timeZoneCB->setObjectName(u"TimeZoneCB"_s);
    for (const lang::TimeZoneEntry &zone : lang::TimeZoneTable)
        m_timeZoneCB->addItem(zone.text.toString());
    m_timeZoneCB->setMaxVisibleItems(16);
    // The lists start without a selection.
    for (QComboBox *box : {m_langCB, m_favCB, m_timeZoneCB})
        box->setCurrentIndex(-1);

    auto *grid = new QGridLayout(m_panel);
    grid->addWidget(m_langLabel, 0, 0);
    grid->addWidget(m_langCB, 0, 1);
    grid->addWidget(m_favLabel, 1, 0);
    grid->addWidget(m_favCB, 1, 1);
    grid->addWidget(m_timeZoneLabel, 2, 0, 1, 3);
    grid->addWidget(m_timeZoneCB, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    m_langLabel->setBuddy(m_langCB);
    m_favLabel->setBuddy(m_favCB);
    m_timeZoneLabel->setBuddy(m_timeZoneCB);

    m_okButton = new QPushButton(captions.ok, this);
    m_okButton->setObjectName(u"OKButton"_s);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(captions.cancel, this);
    m_cancelButton->setObjectName(u"CancelButton"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only the user's picks run the change handlers; the program's own selections do not.
    connect(m_langCB, &QComboBox::activated, this, &TOptionsForm::LangCBChange);
    connect(m_favCB, &QComboBox::activated, this, &TOptionsForm::FavCBChange);
    connect(m_okButton, &QPushButton::clicked, this, &TOptionsForm::OKButtonClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &TOptionsForm::CancelButtonClick);
}

void TOptionsForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TOptionsForm::FormShow()
{
    const lang::OptionsFormState state = m_logic.FormShow();
    setWindowTitle(state.captions.title);
    m_panel->setTitle(state.captions.panel);
    m_langLabel->setText(state.captions.language);
    m_favLabel->setText(state.captions.favorite);
    m_timeZoneLabel->setText(state.captions.timeZone);
    m_okButton->setText(state.captions.ok);
    m_cancelButton->setText(state.captions.cancel);
    m_cancelButton->setEnabled(state.cancelEnabled);
    for (int i = 0; i < state.favoriteTexts.size() && i < m_favCB->count(); ++i)
        m_favCB->setItemText(i, state.favoriteTexts.at(i));
    m_langCB->setCurrentIndex(state.languageSelection);
    m_favCB->setCurrentIndex(state.favoriteSelection);
    m_timeZoneCB->setCurrentIndex(state.timeZoneSelection);
}

void TOptionsForm::LangCBChange()
{
    const bool hadFavorite = m_favCB->currentIndex() >= 0;
    const QStringList texts = m_logic.LangCBChange(m_langCB->currentIndex());
    for (int i = 0; i < texts.size() && i < m_favCB->count(); ++i)
        m_favCB->setItemText(i, texts.at(i));
    if (hadFavorite)
        m_favCB->setCurrentIndex(m_logic.favoriteSelectionAfterLanguageChange());
}

void TOptionsForm::FavCBChange()
{
    m_logic.FavCBChange(m_favCB->currentIndex());
}

void TOptionsForm::OKButtonClick()
{
    const QString error = m_logic.OKButtonClick(
        {m_langCB->currentIndex(), m_favCB->currentIndex(), m_timeZoneCB->currentIndex()});
    if (!error.isEmpty()) {
        m_prompter.showError(this, error);
        return;
    }
    accept();
}

void TOptionsForm::CancelButtonClick()
{
    if (!m_cancelButton->isEnabled())
        return;
    m_logic.CancelButtonClick();
    QDialog::reject();
}

void TOptionsForm::reject()
{
    CancelButtonClick();
}

} // namespace pronosto::ui
