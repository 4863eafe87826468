/*
 * Keeps one list of listeners for each SendType, indexed by the enum's number, and releases the
 * messages that a Batch held back.
 */
#include "framework/core/Send.h"

#include <utility>

#include "engine/core/Prefs.h"

namespace ham {

void Send::UnregisterAll(const Tracked* owner) {
    for (Listening& listeners : Instance().m_broadcastTable) listeners.Remove(owner);
}

size_t Send::HandlerCount() {
    size_t count = 0;
    for (const Listening& listeners : Instance().m_broadcastTable) count += listeners.Size();
    return count;
}

Send::Listening& Send::Listeners(SendType type) {
    return Instance().m_broadcastTable[static_cast<size_t>(type)];
}

Send::Batch::Batch() {
    ++Instance().m_batches;
    Prefs::Instance().BeginChange();
}

Send::Batch::~Batch() noexcept(false) {
    Send& bus = Instance();
    Prefs::Instance().EndChange();
    // An inner batch stops here and leaves its messages to the outermost one.
    if (--bus.m_batches > 0) return;
    // Emptied before sending, because a listener may open a Batch of its own: that one then fills
    // and sends a new list, without touching the one being walked.
    const std::vector<std::function<void()>> held = std::exchange(bus.m_held, {});
    for (const std::function<void()>& send : held) send();
}

void Send::Deliver(SendType type, const Payload& payload) {
    Listeners(type).Emit(payload);
}

}  // namespace ham
