#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace ham {

/// A list of listeners, called in the order they were added. Each belongs to an owner and goes
/// with it. A listener takes the signal's arguments, or none.
///
/// Emit walks the live list: a listener added meanwhile is called too, and when one removes
/// itself, the next takes its place and is passed over this once.
template <class... Args>
class Signal {
public:
    /// Adds a method of `owner`, or any callable. The same method of one owner is added only once.
    template <class Owner, class F>
    void Add(Owner* owner, F listener) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if (Find(owner, KeyOf(listener)) != m_listeners.end()) return;
            Append(owner, KeyOf(listener), std::bind_front(listener, owner));
        } else {
            Append(owner, MethodKey{}, std::move(listener));
        }
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        const auto found = Find(owner, KeyOf(method));
        if (found != m_listeners.end()) m_listeners.erase(found);
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked* owner) {
        std::erase_if(m_listeners, [&](const Listener& l) { return l.owner.Get() == owner; });
    }

    void Clear() { m_listeners.clear(); }
    size_t Size() const { return m_listeners.size(); }

    void Emit(Args... args) {
        for (size_t i = 0; i < m_listeners.size();) {
            if (!m_listeners[i].owner) {
                m_listeners.erase(m_listeners.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            const auto call = m_listeners[i++].call;  // outlives its own removal
            (*call)(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Handle<const Tracked> owner;
        MethodKey method;
        std::shared_ptr<Call> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    auto Find(const Tracked* owner, const MethodKey& key) {
        return std::find_if(m_listeners.begin(), m_listeners.end(), [&](const Listener& l) {
            return l.owner.Get() == owner && l.method == key;
        });
    }

    template <class F>
    void Append(const Tracked* owner, const MethodKey& key, F listener) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            m_listeners.push_back({owner, key, std::make_shared<Call>(std::move(listener))});
        } else {
            Append(owner, key, [listener = std::move(listener)](Args...) mutable { listener(); });
        }
    }

    std::vector<Listener> m_listeners;
};

}  // namespace ham
