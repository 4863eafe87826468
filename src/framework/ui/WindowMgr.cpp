/*
 * Keeps windows by name and moves them between open and closed. GetWindow is the way in for both:
 * it makes a window on first request and afterwards returns the stored one. OpenWindow first
 * closes the others of the same group, then lists the window and opens it; CloseWindow undoes
 * this.
 */
#include "framework/ui/WindowMgr.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "framework/core/LocalAssetMgr.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIRootTwoD.h"

namespace ham {
namespace {

BaseWindow* RequireWindow(const std::string& name) {
    BaseWindow* window = WindowMgr::GetWindow(name);
    if (!window) Log::Error("open window fail window is null {}", name);
    return window;
}

}  // namespace

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = RequireWindow(name);
    if (!window || window->HasOpen()) return;

    if (window->Info().group != 0) CloseGroupWindow(window->Info().group);
    if (window->HasOpen()) return;  // one that closed has opened it
    // Listed before DoOpen, so that code run while opening already finds the window in OpenList.
    Instance().m_openList.push_back(name);
    Node* node = window->GetNode();
    node->SetSiblingIndex(node->Parent()->ChildCount());
    window->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& name) {
    BaseWindow* window = RequireWindow(name);
    if (!window || !window->HasOpen()) return;
    std::erase(Instance().m_openList, name);
    window->DoClose();
}

void WindowMgr::CloseGroupWindow(int group) {
    // Walks a copy, because CloseWindow erases from the list itself. OpenWindow lists only windows
    // that exist, so GetWindow is not null here.
    for (const std::string& name : std::vector(OpenList())) {
        if (GetWindow(name)->Info().group == group) CloseWindow(name);
    }
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    // A failed attempt leaves a null entry, so later calls return null without loading again. The
    // reference into the map stays valid even if other windows are added meanwhile.
    const auto [entry, isNew] = Instance().m_allList.try_emplace(name);
    BaseWindow*& window = entry->second;
    if (!isNew) return window;
    // Listed before it binds its children, which may ask for it.
    window = InstantiateWin(name);
    if (window) window->Prepare(name);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& name) {
    const Node* original = LocalAssetMgr::Load_UI(name);
    if (!original) {
        Log::Error("无法获得窗口{0}资源！", name);
        return nullptr;
    }
    if (!original->Get<BaseWindow>()) {
        Log::Error("预制上没有挂对应的脚本:{}", name);
        return nullptr;
    }

    Node* node = Scene::Instance().Instantiate(*original);
    const WindowInfo* info = Util::AddMissingComponent<WindowInfo>(node);
    if (const UIRootTwoD* root = UIRootTwoD::Instance()) root->SortWindow(node, info->windowType);
    node->SetName("Win_" + name);
    node->SetActive(false);
    return node->Get<BaseWindow>();
}

MaskItemView* WindowMgr::GetMaskView(Node* window) {
    std::deque<MaskItemView>& masks = Instance().m_maskItemViewList;
    // A mask in state None is free for reuse. The deque keeps references to its masks valid as it
    // grows at the end, so masks already handed out stay where they are.
    const auto free = std::ranges::find(masks, UIMaskState::None, &MaskItemView::State);
    MaskItemView* mask = free != masks.end() ? &*free : nullptr;
    if (!mask) {
        const Node* original = LocalAssetMgr::Load_UIPrefab("WindowMask");
        if (!original) return nullptr;
        mask = &masks.emplace_back(Scene::Instance().Instantiate(*original, window->Parent()));
    }
    mask->SetData(window);
    return mask;
}

}  // namespace ham
