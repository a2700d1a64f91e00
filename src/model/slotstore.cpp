#include "model/slotstore.h"

namespace pronosto {

SlotStore::SlotStore(QObject *parent)
    : QObject(parent)
    , m_slots(static_cast<size_t>(slot::Count))
{
}

void SlotStore::write(SlotId id, const QString &text)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.text == text)
        return;
    s.text = text;
    ++m_depth;
    Q_EMIT textChanged(id, text);
    if (s.handler) {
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

void SlotStore::setEnabled(SlotId id, bool enabled)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.enabled == enabled)
        return;
    s.enabled = enabled;
    Q_EMIT flagsChanged(id);
}

void SlotStore::setShown(SlotId id, bool shown)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.shown == shown)
        return;
    s.shown = shown;
    Q_EMIT flagsChanged(id);
}

void SlotStore::setBold(SlotId id, bool bold)
{
    Slot &s = m_slots[static_cast<size_t>(id)];
    if (s.bold == bold)
        return;
    s.bold = bold;
    Q_EMIT flagsChanged(id);
}

} // namespace pronosto
