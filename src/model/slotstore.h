// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/slotids.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace pronosto {

// Every score, penalty, table figure and team name of the tournament is a text in a named slot.
// Writing a different text stores it and runs the slot's change handler at once, before the write
// returns (handlers may write further slots); writing the text already held does nothing at all.
// Windows bind to the signals; the model never depends on them.
class SlotStore : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(SlotId)>;

    explicit SlotStore(QObject *parent = nullptr);

    static constexpr int count() { return slot::Count; }

    const QString &text(SlotId id) const { return m_slots[static_cast<size_t>(id)].text; }
    void write(SlotId id, const QString &text);
    // Stores another text for the same thing (a team's name in another language): shown like a
    // write, but the handler does not run, since nothing a handler decides depends on the language.
    void rename(SlotId id, const QString &text);
    void setHandler(SlotId id, Handler handler);

    bool isEnabled(SlotId id) const { return m_slots[static_cast<size_t>(id)].enabled; }
    bool isShown(SlotId id) const { return m_slots[static_cast<size_t>(id)].shown; }
    bool isBold(SlotId id) const { return m_slots[static_cast<size_t>(id)].bold; }
    void setEnabled(SlotId id, bool enabled);
    void setShown(SlotId id, bool shown);
    void setBold(SlotId id, bool bold);

    // True while any write (and the handlers it runs) is in progress.
    bool isWriting() const { return m_depth > 0; }

Q_SIGNALS:
    // Emitted after the text is stored and before the handler runs.
    void textChanged(int id, const QString &text);
    void flagsChanged(int id);
    // Emitted when the outermost write, with every handler it ran, has returned.
    void writeFinished();

private:
    struct Slot
    {
        QString text;
        Handler handler;
        bool enabled = true;
        bool shown = true;
        bool bold = false;
    };
    void store(SlotId id, const QString &text, bool runHandler);
    void setFlag(SlotId id, bool Slot::*flag, bool value);

    std::vector<Slot> m_slots;
    int m_depth = 0;
};

} // namespace pronosto
