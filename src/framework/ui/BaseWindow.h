#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "framework/ui/Binder.h"
#include "framework/ui/WindowInfo.h"
#include "framework/ui/WindowMgr.h"

namespace ham {

class AlphaGroup;

/// The life of a window. Concrete windows derive from BaseWindowWrapper and fill in the hooks.
class BaseWindow : public Component, public Binder {
public:
    const WindowInfo& Info() const { return *m_windowInfo; }
    /// From the start of opening until the start of closing.
    bool HasOpen() const { return m_hasOpen; }
    bool IsAnimating() const { return m_tweener.IsPlaying(); }

    void CloseWindow() { WindowMgr::CloseWindow(m_name); }

protected:
    BaseWindow() : Binder(this, nullptr) {}

    /// Once, to bind the children.
    virtual void InitCtrl() {}
    /// On each opening, while the window is still hidden.
    virtual void OnPreOpen() {}
    /// Next: the place for Listen and OnClick, which hold until the window starts to close.
    virtual void InitMsg() {}
    /// When the opening animation has ended.
    virtual void OnOpen() {}
    /// On each closing, after ClearMsg.
    virtual void OnPreClose() {}
    /// When the closing animation has ended and the window is hidden.
    virtual void OnClose() {}

    void OnCloseClick() { CloseWindow(); }

    /// A window outside the scene, which takes the calls meant for one whose template is missing.
    template <class T>
    static T* MakeStandIn() {
        T* window = Util::StandIn()->Add<T>();
        window->Prepare(TypeName<T>());
        return window;
    }

private:
    friend class WindowMgr;

    void Prepare(std::string name);
    void AddCloseCatcher();
    void DoOpen();
    void DoClose();
    void FinishClose();
    /// Takes m_shown to `shown`, and then calls `done`.
    void Animate(OpenAnimType type, float shown, void (BaseWindow::*done)());
    void Pose(OpenAnimType type, float shown);
    void ReleaseMask();

    std::string m_name;
    const WindowInfo* m_windowInfo = nullptr;
    Node* m_emptyClose = nullptr;
    AlphaGroup* m_alphaGroup = nullptr;
    MaskItemView* m_mask = nullptr;
    bool m_hasOpen = false;
    /// How far the window has appeared, from 0 to 1.
    float m_shown = 0;
    Tween m_tweener;
};

/// The base of every concrete window T, whose template is "ui/Win_T".
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// Makes the window on first use, without opening it.
    static T& Instance() {
        Handle<T>& instance = App::Current().Get<Handle<T>>();
        if (!instance) instance = dynamic_cast<T*>(WindowMgr::GetWindow(TypeName<T>()));
        if (!instance) instance = MakeStandIn<T>();
        return *instance;
    }
};

}  // namespace ham
