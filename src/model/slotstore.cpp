// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/slotstore.h"

namespace pronosto {

SlotStore::SlotStore(QObject *parent)
    : QObject(parent)
    , m_slots(static_cast<size_t>(slot::Count))
{
}

void SlotStore::write(SlotId id, const QString &text)
{
    store(id, text, true);
}

void SlotStore::rename(SlotId id, const QString &text)
{
    store(id, text, false);
}

void SlotStore::store(SlotId id, const QString &text, bool runHandler)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.text == text)
        return;
    s.text = text;
    ++m_depth;
    Q_EMIT textChanged(id, text);
    if (runHandler && s.handler) {
        // Copy: a handler may replace handlers while it runs.
        const Handler handler = s.handler;
        handler(id);
    }
    if (--m_depth == 0)
        Q_EMIT writeFinished();
}

void SlotStore::setHandler(SlotId id, Handler handler)
{
    m_slots[static_cast<size_t>(id)].handler = std::move(handler);
}

void SlotStore::setFlag(SlotId id, bool Slot::*flag, bool value)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.*flag == value)
        return;
    s.*flag = value;
    Q_EMIT flagsChanged(id);
}

void SlotStore::setEnabled(SlotId id, bool enabled)
{
    setFlag(id, &Slot::enabled, enabled);
}

void SlotStore::setShown(SlotId id, bool shown)
{
    setFlag(id, &Slot::shown, shown);
}

void SlotStore::setBold(SlotId id, bool bold)
{
    setFlag(id, &Slot::bold, bold);
}

} // namespace pronosto
