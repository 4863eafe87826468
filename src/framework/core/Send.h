#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Signal.h"
#include "framework/core/Payload.h"
#include "framework/core/SendType.h"

namespace ham {

/// The message bus. Delivery is synchronous, unless a Batch holds it back, and in the order of
/// registration. A handler takes a `const Payload&` or nothing, and goes with its owner, which
/// derives from Tracked.
class Send : public Singleton<Send> {
public:
    /// `handler` is a method of `owner`, which is registered only once, or any callable.
    template <class Owner, class F>
    static void RegisterMsg(SendType type, Owner* owner, F handler) {
        Listeners(type).Add(owner, std::move(handler));
    }

    template <class Method>
    static void UnregisterMsg(SendType type, const Tracked* owner, Method handler) {
        Listeners(type).Remove(owner, handler);
    }

    /// Removes every handler of `owner`.
    static void UnregisterAll(const Tracked* owner);

    template <class... Values>
    static void SendMsg(SendType type, const Values&... values) {
        if (Instance().m_batches > 0) {
            Instance().m_held.emplace_back([type, values...] { SendMsg(type, values...); });
            return;
        }
        const std::array<Payload::Item, sizeof...(Values)> items{Payload::Item{values}...};
        Deliver(type, Payload{items});
    }

    /// Holds back every message while it lives, and then sends them in the order they came. A
    /// payment makes all of its changes inside one, so that whatever a listener does, even bring
    /// the game down, finds the payment either whole or not begun; and a crash within it saves
    /// the store as it stood before. The outermost of nested batches sends; what the listeners
    /// send in their turn goes out at once, as usual.
    class Batch {
    public:
        Batch();
        /// A listener that throws stops the sending, and the error reaches the payer.
        ~Batch() noexcept(false);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static size_t HandlerCount();

private:
    using Listening = Signal<const Payload&>;

    static Listening& Listeners(SendType type);
    static void Deliver(SendType type, const Payload& payload);

    std::array<Listening, static_cast<size_t>(kLastSendType) + 1> m_broadcastTable;
    int m_batches = 0;
    std::vector<std::function<void()>> m_held;
};

}  // namespace ham
