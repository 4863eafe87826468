#pragma once

#include <memory>

namespace ham {

/// The base of anything that a Handle can point at or that listens to a Signal.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() {
        if (m_alive) *m_alive = false;
    }

    /// Turns every handle null ahead of the destructor.
    void Expire() { *AliveFlag() = false; }

private:
    template <class>
    friend class Handle;

    const std::shared_ptr<bool>& AliveFlag() const {
        if (!m_alive) m_alive = std::make_shared<bool>(true);
        return m_alive;
    }

    mutable std::shared_ptr<bool> m_alive;
};

/// A pointer that turns null when its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : m_target(target) {
        if (target) m_alive = static_cast<const Tracked*>(target)->AliveFlag();
    }

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace ham
