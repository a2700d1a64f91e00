// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scoreedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pronosto::ui {

ScoreEdit::ScoreEdit(int typedLimit, QWidget *parent)
    : QLineEdit(parent)
    , m_typedLimit(typedLimit)
{
    // Scores are digits: no input method, no dropped text that would bypass the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setAlignment(Qt::AlignCenter);
}

bool ScoreEdit::myKeyPress(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == QChar(8);
}

int ScoreEdit::room() const
{
    if (m_typedLimit <= 0)
        return -1;
    const qsizetype kept = text().size() - selectedText().size();
    return std::max<int>(0, m_typedLimit - static_cast<int>(kept));
}

bool ScoreEdit::isEditingShortcut(const QKeyEvent *event)
{
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(key))
            return true;
    }
    return false;
}

void ScoreEdit::setHistoryActions(QAction *undo, QAction *redo)
{
    m_undo = undo;
    m_redo = redo;
}

QAction *ScoreEdit::historyAction(const QKeyEvent *event) const
{
    if (event->matches(QKeySequence::Undo))
        return m_undo;
    if (event->matches(QKeySequence::Redo) || event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return m_redo;
    return nullptr;
}

bool ScoreEdit::event(QEvent *event)
{
    // The line edit claims its undo keys before any shortcut; leave them to the window's actions.
    if (event->type() == QEvent::ShortcutOverride && historyAction(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void ScoreEdit::keyPressEvent(QKeyEvent *event)
{
    // An undo key that no shortcut took (another key binding of the desktop) runs the window's.
    if (QAction *action = historyAction(event)) {
        if (action->isEnabled())
            action->trigger();
        event->accept();
        return;
    }
    // Ctrl+V and Shift+Insert paste like the context menu: the digits, within the limit.
    if (event->matches(QKeySequence::Paste)) {
        pasteLimited();
        event->accept();
        return;
    }
    // The other standard editing shortcuts type no character: they select, copy, cut or undo.
    if (isEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    // Keys that type nothing (arrows, Home, End, Delete) edit or move as usual.
    if (typed.isEmpty() || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() != 1 || !myKeyPress(typed.at(0)) || (event->modifiers() & Qt::ControlModifier)) {
        event->accept(); // dropped: not a digit nor backspace
        return;
    }
    if (typed.at(0) != QChar(8) && room() == 0) {
        event->accept(); // the box is full
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QString ScoreEdit::pastedDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

void ScoreEdit::pasteLimited(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    const qsizetype lineEnd = clip.indexOf(QRegularExpression(u"[\r\n]"_s));
    if (lineEnd >= 0)
        clip.truncate(lineEnd);
    if (clip.isEmpty())
        return;
    // A letter in a box would reach the tables and the results file; the digits alone are a score.
    QString digits = pastedDigits(clip);
    if (digits.isEmpty()) {
        Q_EMIT pasteRefused();
        return;
    }
    const int free = room();
    if (free >= 0)
        digits.truncate(free);
    if (!digits.isEmpty())
        insert(digits);
}

void ScoreEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the desktop has one: through the same filter.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteLimited(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ScoreEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard Paste would take the whole clipboard; ours keeps the typed limit.
    if (QAction *paste = menu->findChild<QAction *>(u"edit-paste"_s)) {
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteLimited(); });
    }
    // Undo and Redo are the window's.
    for (const auto &[name, target] : {std::pair{u"edit-undo"_s, m_undo}, std::pair{u"edit-redo"_s, m_redo}}) {
        QAction *item = menu->findChild<QAction *>(name);
        if (!item || !target)
            continue;
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        item->setEnabled(target->isEnabled());
        connect(item, &QAction::triggered, target, &QAction::trigger);
    }
    menu->popup(event->globalPos());
}

TeamNameLabel::TeamNameLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TeamNameLabel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed();
    event->accept();
}

void TeamNameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT released();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    event->accept();
}

void TeamNameLabel::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT hovered();
    QLabel::mouseMoveEvent(event);
}

void TeamNameLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLabelText(this, painter);
}

void paintLabelText(QLabel *label, QPainter &painter)
{
    const QPalette::ColorGroup group = !label->isEnabled()       ? QPalette::Disabled
                                       : label->isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
    painter.setPen(label->palette().color(group, label->foregroundRole()));
    const QRect area = label->contentsRect();
    const QFontMetrics fm = label->fontMetrics();
    const QString text = label->text();
    int x = area.left();
    if (label->alignment() & (Qt::AlignHCenter | Qt::AlignRight)) {
        const int free = area.width() - fm.horizontalAdvance(text);
        x += (label->alignment() & Qt::AlignRight) ? free : free / 2;
    }
    const int y = area.top() + (area.height() - fm.height()) / 2 + fm.ascent();
    painter.drawText(x, y, text);
}

} // namespace pronosto::ui
