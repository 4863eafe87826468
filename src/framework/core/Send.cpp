#include "framework/core/Send.h"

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

void Send::Deliver(SendType type, const Payload& payload) {
    Listeners(type).Emit(payload);
}

}  // namespace ham
