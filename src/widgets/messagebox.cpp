// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/messagebox.h"

#include "lang/buttontexts.h"
#include "widgets/qttranslations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pronosto::desktop {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain: return QMessageBox::NoIcon;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Warning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Without Qt's translation for the user's language the buttons take our own texts, so that a
// question in Spanish or French is never answered with English buttons.
void nameButtons(QMessageBox &box)
{
    if (qtTextsTranslated())
        return;
    const int language = qtTextsLanguage();
    const struct
    {
        QMessageBox::StandardButton button;
        lang::BoxButton text;
    } buttons[] = {{QMessageBox::Yes, lang::BoxButton::Yes},
                   {QMessageBox::No, lang::BoxButton::No},
                   {QMessageBox::Cancel, lang::BoxButton::Cancel},
                   {QMessageBox::Ok, lang::BoxButton::Ok}};
    for (const auto &b : buttons) {
        if (QAbstractButton *button = box.button(b.button))
            button->setText(lang::boxButtonText(b.text, language));
    }
}

} // namespace

QString applicationTitle()
{
    return u"Pronosto - Korea/Japan"_s;
}

Answer messageBox(QWidget *parent, MessageKind kind, const QString &text)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    QMessageBox::StandardButton escapeButton = QMessageBox::Ok;
    if (kind == MessageKind::Question) {
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        defaultButton = QMessageBox::Yes;
        escapeButton = QMessageBox::Cancel;
    } else if (kind == MessageKind::Warning) {
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = QMessageBox::No;
        escapeButton = QMessageBox::No;
    }
    QMessageBox box(iconOf(kind), applicationTitle(), text, buttons, parent);
    // A text laid out in lines of its own (the exit question) keeps them: Qt wraps any text wider
    // than about half the screen, which with a larger desktop font breaks long lines in two and
    // leaves their ends dangling. Lines that may not wrap make the box as wide as the longest one
    // (on a screen too narrow for that, Qt still breaks them).
    // Messages quote what files hold ("'<b>1' is not a valid integer value"): shown as written,
    // escaped where the lines are kept as rich text.
    if (text.contains(u'\n')) {
        box.setTextFormat(Qt::RichText);
        box.setText(u"<p style=\"white-space:pre\">"_s + text.toHtmlEscaped() + u"</p>"_s);
    } else {
        box.setTextFormat(Qt::PlainText);
    }
    box.setObjectName(u"MessageBox"_s);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    nameButtons(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return kind == MessageKind::Warning ? Answer::No : Answer::Cancel;
    }
}

int choiceBox(QWidget *parent, const QString &text, const QStringList &choices, int preferred)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Cancel, parent);
    box.setObjectName(u"MessageBox"_s);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    box.setEscapeButton(QMessageBox::Cancel);
    if (preferred >= 0 && preferred < buttons.size())
        box.setDefaultButton(static_cast<QPushButton *>(buttons[preferred]));
    nameButtons(box);
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

} // namespace pronosto::desktop
