#pragma once

#include <functional>

#include "framework/ui/View.h"

namespace ham {

class Animator;
class BaseUpgradeData;

/// A bubble in the scene that sells the next station, lane or vehicle: "ui/World/UnlockBubble".
class UpgradeUnlockUI : public View {
public:
    explicit UpgradeUnlockUI(Node* itemGO);

    void SetData();
    void ClearData() { ClearMsg(); }

    /// Offers the next level of `info` at `pos`; `action` follows a purchase.
    void Show(BaseUpgradeData* info, Vec3 pos, std::function<void()> action);
    void Hide();

private:
    void CheckTutorial();
    void Refresh();
    void OnUnlockClick();

    Node* m_canvas;
    Node* m_lock;
    Label* m_price;
    Animator* m_animator;
    BaseUpgradeData* m_info = nullptr;
    std::function<void()> m_action;
};

}  // namespace ham
