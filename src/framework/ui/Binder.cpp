/*
 * Undoes what one showing hooked up, here first and then in the views still alive.
 */
#include "framework/ui/Binder.h"

#include <algorithm>

#include "framework/ui/View.h"

namespace ham {

void Binder::ClearMsg() {
    m_work.Cancel();
    Send::UnregisterAll(m_owner);
    for (const Hook& hook : std::exchange(m_hooks, {})) {
        // The signal belongs to its source, so the pointer is used only while the source lives.
        if (hook.source) hook.signal->Remove(m_owner);
    }

    std::erase(m_views, nullptr);
    for (View* view : m_views) view->ClearMsg();
}

void Binder::Remember(Component* source, Signal<>& signal) {
    // A hook whose source is gone does not count, as a new signal may have the same address.
    const auto same = [&](const Hook& hook) { return hook.source && hook.signal == &signal; };
    if (std::ranges::none_of(m_hooks, same)) m_hooks.push_back({source, &signal});
}

}  // namespace ham
