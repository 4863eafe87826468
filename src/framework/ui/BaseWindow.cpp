/*
 * Takes a window through its showings. Prepare comes first, since the rest relies on the root, the
 * info and the alpha group that it sets. DoOpen resets the look, runs the hooks and animates
 * m_shown towards 1; DoClose undoes the listeners and animates it back to 0, after which
 * FinishClose hides the window. Hooks may open or close the window again, so m_hasOpen is read
 * anew after them.
 */
#include "framework/ui/BaseWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/core/LocalAssetMgr.h"

namespace ham {

void BaseWindow::Prepare(std::string name) {
    m_name = std::move(name);
    // The Binder was built without a root, so this has to be set before InitCtrl binds any path.
    m_root = GetNode();
    m_windowInfo = Util::AddMissingComponent<WindowInfo>(m_root);
    m_alphaGroup = Util::AddMissingComponent<AlphaGroup>(m_root);
    if (Info().closeOnEmpty) AddCloseCatcher();
    InitCtrl();
}

void BaseWindow::AddCloseCatcher() {
    const Node* original = LocalAssetMgr::Load_UIPrefab("WindowClose");
    if (!original) return;
    Node* catcher = Scene::Instance().Instantiate(*original, m_root);
    catcher->SetName("EmptyClose");
    catcher->SetLayer(m_root->Layer());
    // As the first child, the catcher lies behind the window's own content.
    catcher->SetSiblingIndex(0);
    m_emptyClose = catcher;
    Util::AddMissingComponent<Button>(catcher)->Clicked().Add(this, &BaseWindow::CloseWindow);
}

// Any hook may close the window again, which ends the opening there.
void BaseWindow::DoOpen() {
    const OpenAnimType type = Info().openAnimType;
    m_hasOpen = true;
    m_tweener.Kill();
    // A window opened again during its closing animation still holds its mask, because FinishClose
    // never ran.
    ReleaseMask();
    m_root->SetLocalPosition(type == OpenAnimType::Position ? Info().openPos : Vec3{0});
    if (m_emptyClose) m_emptyClose->SetLocalPosition(Vec3{0});
    m_root->SetLocalScale(Vec3{1});
    m_alphaGroup->SetAlpha(1);
    m_alphaGroup->SetInteractable(true);

    OnPreOpen();
    // If OnPreOpen closed the window, ClearMsg has already run, and listeners added now would
    // outlive the showing.
    if (m_hasOpen) InitMsg();
    if (!m_hasOpen) return;
    m_root->SetActive(true);
    m_shown = 0;
    Animate(type, 1, &BaseWindow::OnOpen);

    // Without an animation, OnOpen has run by now and may have closed the window, hence another
    // look at m_hasOpen. The first Pose came before there was a mask, so its alpha is set here.
    if (m_hasOpen && Info().mask && !m_mask) m_mask = WindowMgr::GetMaskView(m_root);
    if (m_mask) m_mask->SetAlpha(m_shown);
}

void BaseWindow::DoClose() {
    m_hasOpen = false;
    m_tweener.Kill();
    ClearMsg();
    OnPreClose();
    if (m_hasOpen) return;

    // Until it has gone, it covers what lies behind it, and a press on it is lost.
    const OpenAnimType type = Info().closeAnimType;
    m_alphaGroup->SetInteractable(false);
    // A slide out starts from openPos even when the opening was cut short; the other types go on
    // from the present m_shown.
    if (type == OpenAnimType::Position) m_shown = 1;
    Animate(type, 0, &BaseWindow::FinishClose);
}

void BaseWindow::FinishClose() {
    ReleaseMask();
    m_root->SetActive(false);
    OnClose();
}

void BaseWindow::Animate(OpenAnimType type, float shown, void (BaseWindow::*done)()) {
    if (type == OpenAnimType::Custom) Log::Error("未实现");
    if (type == OpenAnimType::None || type == OpenAnimType::Custom) {
        m_shown = shown;
        return (this->*done)();
    }

    // Without this, the window would stand at full scale and alpha until the tween's first step.
    Pose(type, m_shown);
    m_tweener = Tween::To(
        m_root->Life(), shown, Info().animTime, [this] { return m_shown; },
        [this, type](float value) { Pose(type, value); });
    m_tweener.InRealTime().OnComplete([this, done] { (this->*done)(); });
}

void BaseWindow::Pose(OpenAnimType type, float shown) {
    using enum OpenAnimType;
    m_shown = shown;
    if (type == Position) {
        // With openPos 0 and defaultPos -800 on one axis, a `shown` of 0.25 puts the window at
        // -600 and the catcher at +600 within it, so the catcher stays put.
        m_root->SetLocalPosition(glm::mix(Info().defaultPos, Info().openPos, shown));
        // The close catcher covers the screen the whole time that the window slides.
        if (m_emptyClose) m_emptyClose->SetLocalPosition(Info().openPos - m_root->LocalPosition());
    }
    if (type == Scale || type == ScaleAndAlpha) m_root->SetLocalScale(Vec3{shown});
    if (type == Alpha || type == ScaleAndAlpha) m_alphaGroup->SetAlpha(shown);
    if (m_mask) m_mask->SetAlpha(shown);
}

void BaseWindow::ReleaseMask() {
    if (m_mask) std::exchange(m_mask, nullptr)->ClearData();
}

}  // namespace ham
