// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/tournament.h"
#include "persistence/resultsfile.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>

namespace pronosto::ui {

// The undo history of the user's changes to the boxes. A step keeps the tournament's state (every
// box's text, and which groups have been computed) before and after one user action; undoing or
// redoing it writes that state back through the model (Tournament::setState), so the tables, the
// tree, the penalties and the champion follow from it exactly as they stood. A step that opened
// another file switches the current file back and forth as well.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    EditHistory(Tournament &tournament, ResultsFile &results, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &stack() { return m_stack; }

    // Runs `action` as one undo step: every box it changes (and, with `switchesFile`, the current
    // file it switches to) comes back with one Undo and goes again with one Redo. An action that
    // changes nothing leaves no step. Any command of the window that changes the boxes (a clear,
    // filling in results, opening a file) runs through here.
    void runAsOneStep(const std::function<void()> &action, bool switchesFile = false);

    // A keystroke's change of `box`: the keystrokes in one box make one step until endTyping().
    void typed(SlotId box, const std::function<void()> &edit);
    // The focus left the box: the next keystroke starts a new step.
    void endTyping();

    // The results file holds the boxes as they stand (loaded or saved).
    void setClean() { m_stack.setClean(); }
    // Forgets every step: what stands now is where undoing stops.
    void clear();

Q_SIGNALS:
    // A step was undone or redone; with `fileSwitched`, the current file changed with it.
    void replayed(bool fileSwitched);

private:
    class Step;
    struct State
    {
        TournamentState tournament;
        std::optional<ResultsFile::Document> document;
    };
    State state(bool withDocument) const;
    void restore(const State &state);
    // Runs the action and keeps it as a step; typing steps (typingBox >= 0) merge.
    void record(SlotId typingBox, const std::function<void()> &action, bool switchesFile);

    Tournament &m_tournament;
    ResultsFile &m_results;
    QUndoStack m_stack;
    int m_typingSession = 0;
};

} // namespace pronosto::ui
