#pragma once

#include "framework/ui/Binder.h"

namespace ham {

/// A plain object that drives a subtree: a window's panel or row, or a thing in the scene.
class View : public Tracked, public Binder {
public:
    virtual ~View() = default;

    Node* GetNode() const { return m_root; }

protected:
    /// With a `holder`, usually the window, its ClearMsg comes with the holder's.
    explicit View(Node* node, Binder* holder = nullptr) : Binder(this, node) {
        if (holder) holder->m_views.emplace_back(this);
    }
};

}  // namespace ham
