#pragma once

#include <deque>

#include "framework/ui/AdOffer.h"
#include "framework/ui/BaseWindow.h"
#include "progression/missions/MissionView.h"

namespace ham {

/// Lists the current world's three missions and the reward for the set. No control opens it.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    /// For an animation of the rows to call when it is over.
    void CheckAnim();

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void Refresh();
    void RefreshList();
    void OnCloseButtonClick();
    void OnCollectClick();
    void OnAdClick();
    void Collect(int mul);

    Node* m_rowTemplate = nullptr;
    Label* m_txtReward = nullptr;
    std::deque<MissionView> m_rows;
    AdOffer m_offer;
    /// Holds the rows still and the window open. The present template has no such animation.
    bool m_inAnim = false;
};

}  // namespace ham
