// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edithistory.h"

#include <QUndoCommand>

namespace pronosto::ui {

namespace {

// Steps of typing in one box carry this id, so that QUndoStack offers them for merging.
constexpr int TypingStepId = 1;

} // namespace

// One user action, done already when it is pushed: the first redo, which QUndoStack runs on push,
// does nothing.
class EditHistory::Step : public QUndoCommand
{
public:
    Step(EditHistory &history, State before, State after, SlotId typingBox, int typingSession)
        : m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_typingBox(typingBox)
        , m_typingSession(typingSession)
    {
    }

    void undo() override { m_history.restore(m_before); }

    void redo() override
    {
        if (std::exchange(m_done, false))
            return;
        m_history.restore(m_after);
    }

    int id() const override { return m_typingBox >= 0 ? TypingStepId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (next->m_typingBox != m_typingBox || next->m_typingSession != m_typingSession)
            return false;
        m_after = next->m_after;
        // Typing that ends where it began (a digit, then Backspace) leaves no step.
        setObsolete(m_after.tournament == m_before.tournament);
        return true;
    }

private:
    EditHistory &m_history;
    State m_before;
    State m_after;
    SlotId m_typingBox;
    int m_typingSession;
    bool m_done = true;
};

EditHistory::EditHistory(Tournament &tournament, ResultsFile &results, QObject *parent)
    : QObject(parent)
    , m_tournament(tournament)
    , m_results(results)
{
}

EditHistory::~EditHistory()
{
    // The steps refer to this history; they go first.
    m_stack.clear();
}

EditHistory::State EditHistory::state(bool withDocument) const
{
    State s{m_tournament.state(), std::nullopt};
    if (withDocument)
        s.document = m_results.document();
    return s;
}

void EditHistory::restore(const State &state)
{
    endTyping();
    if (state.document)
        m_results.setDocument(*state.document);
    m_tournament.setState(state.tournament);
    Q_EMIT replayed(state.document.has_value());
}

void EditHistory::record(SlotId typingBox, const std::function<void()> &action, bool switchesFile)
{
    State before = state(switchesFile);
    action();
    State after = state(switchesFile);
    if (after.tournament == before.tournament && (!switchesFile || after.document->path == before.document->path))
        return;
    m_stack.push(new Step(*this, std::move(before), std::move(after), typingBox, m_typingSession));
}

void EditHistory::runAsOneStep(const std::function<void()> &action, bool switchesFile)
{
    endTyping();
    record(-1, action, switchesFile);
}

void EditHistory::typed(SlotId box, const std::function<void()> &edit)
{
    record(box, edit, false);
}

void EditHistory::endTyping()
{
    ++m_typingSession;
}

void EditHistory::clear()
{
    endTyping();
    m_stack.clear();
}

} // namespace pronosto::ui
