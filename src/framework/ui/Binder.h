#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/core/Send.h"
#include "framework/core/Util.h"

namespace ham {

class View;

/// What windows and views share: they find their children by path, and all that they hook up for
/// one showing comes undone in ClearMsg. A handler is a method, or any callable.
class Binder {
public:
    /// Ends the bus handlers, the listeners and the Work of this object and of the views it holds.
    void ClearMsg();

protected:
    Binder(const Tracked* owner, Node* root) : m_owner(owner), m_root(root) {}
    ~Binder() = default;

    /// The node at `path`, or its component T. Never null: a path that the template lacks is logged
    /// as an error and gets a stand-in outside the scene.
    template <class T = Node>
    T* Bind(std::string_view path) const {
        return Util::GetChildControl<T>(m_root, path);
    }

    template <class F>
    void Listen(SendType type, F handler) {
        Send::RegisterMsg(type, OwnerOf(handler), handler);
    }

    /// `signal` is one of `source`, such as a pointer trigger's or a scroll view's.
    template <class F>
    void Listen(Component* source, Signal<>& signal, F handler) {
        signal.Add(OwnerOf(handler), handler);
        Remember(source, signal);
    }

    template <class F>
    void OnClick(Button* button, F handler) {
        Listen(button, button->Clicked(), std::move(handler));
    }

    template <class F>
    void OnClick(std::string_view path, F handler) {
        OnClick(Bind<Button>(path), std::move(handler));
    }

    /// The scope for the routines, delays and tweens of this showing.
    Scope& Work() { return m_work; }

private:
    friend class BaseWindow;
    friend class View;

    struct Hook {
        Handle<Component> source;
        Signal<>* signal;
    };

    template <class Self, class Method>
    Self* OwnerOf(Method Self::*) {
        return static_cast<Self*>(this);
    }

    template <class F>
    const Tracked* OwnerOf(const F&) {
        return m_owner;
    }

    void Remember(Component* source, Signal<>& signal);

    const Tracked* m_owner;
    Node* m_root;
    Scope m_work;
    std::vector<Hook> m_hooks;
    std::vector<Handle<View>> m_views;
};

}  // namespace ham
