#pragma once

#include <optional>

#include "framework/ui/BaseWindow.h"
#include "progression/tutorial/GuideBoostView.h"
#include "progression/tutorial/GuideHintView.h"

namespace ham {

/// Stands in for the main screen during the tutorial. It lets touches through to the plant, but
/// each of them also closes the hint, and closing some hints completes a step.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnUpdate() override;

    void ShowHint();
    void NextHint();
    void CloseHint();
    void CheckTutorial();
    void RefreshPointers();

    std::optional<GuideHintView> m_curHint;
    std::optional<GuideBoostView> m_boost;
    Node* m_clickGuide = nullptr;
    Node* m_btnOrder = nullptr;
    /// Counts from 0, where the texts' ids count from 1.
    int m_curHintID = 0;
    /// The step waits for a tap on what the camera shows, and no new hint is still to be read.
    bool m_awaitsTap = false;
};

}  // namespace ham
