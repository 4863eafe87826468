#pragma once

#include <optional>

#include "framework/ui/BaseWindow.h"
#include "progression/tutorial/GuideBoostView.h"
#include "progression/tutorial/GuideHintView.h"

namespace ham {

/// Stands in for the main screen during the tutorial. Any touch closes the hint, and closing some
/// hints completes a step. Between the hints, touches go through to the plant.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
public:
    void CloseHint();

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void ShowHint();
    void NextHint();
    void CheckTutorial();
    void RefreshPointers();
    void RefreshCaption(bool isFree);

    std::optional<GuideHintView> m_curHint;
    std::optional<GuideBoostView> m_boost;
    Node* m_clickGuide = nullptr;
    Node* m_btnOrder = nullptr;
    /// Has a child for each step that the hints leave unexplained, named after the step.
    Node* m_captions = nullptr;
    /// Counts from 0, where the texts' ids count from 1.
    int m_curHintID = 0;
    /// The step waits for a tap on what the camera shows, and no new hint is still to be read.
    bool m_awaitsTap = false;
};

}  // namespace ham
