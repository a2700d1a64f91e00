// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

namespace pronosto::ui {

// A score or penalty box. Only the digits 0-9 and backspace may be typed; every other character,
// control characters included, is dropped before it reaches the box, and a paste keeps only the
// digits. The standard editing shortcuts (select all, copy, cut, paste, undo, redo) work as in any
// edit box. The typed length is limited (0 = no limit), but texts put in by the program are shown
// whole, so the limit is enforced here rather than with QLineEdit::maxLength, which would cut them.
class ScoreEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScoreEdit(int typedLimit, QWidget *parent = nullptr);

    int typedLimit() const { return m_typedLimit; }

    // The key filter: whether a typed character may reach a score box.
    static bool myKeyPress(QChar key);
    // Select all, copy, cut, undo and redo: shortcuts that pass the filter (paste has its own way).
    static bool isEditingShortcut(const QKeyEvent *event);

    // Pastes the digits of the clipboard's first line, cut to the room the typed limit leaves (as a
    // limited edit control does). A line without any digit changes nothing: pasteRefused() says so.
    void pasteLimited(QClipboard::Mode mode = QClipboard::Clipboard);
    // The digits of a pasted text, as a score box takes them.
    static QString pastedDigits(const QString &text);

    // The window's Undo and Redo: the box's own undo keys and context menu items run them, so
    // that every box shares the window's one history instead of keeping its own.
    void setHistoryActions(QAction *undo, QAction *redo);

Q_SIGNALS:
    // Something was pasted that holds no digit; the box is unchanged.
    void pasteRefused();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How many characters may still be typed over the current selection; -1 means no limit.
    int room() const;

    // The window's action for an undo or redo key, or nullptr.
    QAction *historyAction(const QKeyEvent *event) const;

    int m_typedLimit;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};

// A label that reports mouse presses and releases: the team names, which light up every
// occurrence of the pressed name, and the champion, which opens the celebration when clicked.
class TeamNameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TeamNameLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Draws a label's single line of text straight onto the widget: the window shows several hundred
// such texts, and the general label path (rich text, word wrap, mnemonics) would slow its start.
void paintLabelText(QLabel *label, QPainter &painter);

} // namespace pronosto::ui
