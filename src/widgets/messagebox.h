// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Every message box of the program, from the main window's questions to the venue viewer's
// browser failure, is built here: titled with the application's title, its buttons in the
// user's language.
namespace pronosto::desktop {

// The title of every message box: the name the running program goes by.
QString applicationTitle();

enum class MessageKind {
    Plain,       // OK, no icon
    Information, // OK
    Error,       // OK
    Question,    // Yes, No and Cancel; Yes is the default, Escape or closing the box answers Cancel
    Warning,     // Yes and No; No is the default (Enter alone must not do harm), Escape answers No
};

enum class Answer { Yes, No, Cancel, Ok };

// Shows a modal message box over `parent` and returns the answer.
Answer messageBox(QWidget *parent, MessageKind kind, const QString &text);

// A warning with a button for each of `choices` and Cancel; returns the index of the choice, or -1
// for Cancel (also Escape and closing the box). `preferred` is the default button's index.
int choiceBox(QWidget *parent, const QString &text, const QStringList &choices, int preferred);

} // namespace pronosto::desktop
