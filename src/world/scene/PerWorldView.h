#pragma once

#include <map>
#include <memory>

#include "world/scene/WorldMgr.h"

namespace ham {

/// A view manager's views: one for each world visited, of which the current world's is shown.
template <class View>
class PerWorldView {
public:
    /// Null before the first switch.
    View* Get() const { return m_shown; }
    View* operator->() const { return m_shown; }

    /// Clears the shown view and sets up the current world's. On the first visit `make(worldID)`
    /// builds it, as a unique_ptr.
    template <class Make>
    void Switch(Make make) {
        if (m_shown) m_shown->ClearData();
        const int worldID = WorldMgr::Instance().CurWorldID();
        std::unique_ptr<View>& view = m_views[worldID];
        if (!view) view = make(worldID);
        m_shown = view.get();
        if (m_shown) m_shown->SetData();
    }

private:
    std::map<int, std::unique_ptr<View>> m_views;
    View* m_shown = nullptr;
};

}  // namespace ham
