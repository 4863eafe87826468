#pragma once

#include <deque>
#include <optional>
#include <span>

#include "framework/ui/BaseWindow.h"
#include "progression/chests/ChestRevealPanel.h"
#include "progression/chests/ChestRewardData.h"

namespace ham {

class Animator;
class Rect;
struct RefChest;

/// Opens a chest: each tap reveals and pays one reward, the next shows them all, the last closes.
class ChestWindow : public BaseWindowWrapper<ChestWindow> {
public:
    /// The rewards must last until the window closes.
    void SetData(const RefChest& refChest, std::span<ChestRewardData> rewards);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;

    void OnTap();
    void LiftLid();
    void ShowSummary();
    void ShowHiddenCount();

    const RefChest* m_curRefChest = nullptr;
    std::span<ChestRewardData> m_rewardList;
    /// The taps taken so far.
    size_t m_showCount = 0;
    /// Taps wait for it.
    RoutineHandle m_revealing;

    Label* m_txtTitle = nullptr;
    Rect* m_stand = nullptr;
    Image* m_imgIcon = nullptr;
    Animator* m_anim = nullptr;
    SpriteBurst* m_burst = nullptr;
    Node* m_tip = nullptr;
    Label* m_txtTip = nullptr;
    std::optional<ChestRevealPanel> m_info;
    Node* m_panel = nullptr;
    Node* m_itemTemplate = nullptr;
    std::deque<ChestRewardView> m_viewList;
};

}  // namespace ham
