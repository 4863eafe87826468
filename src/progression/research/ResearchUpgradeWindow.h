#pragma once

#include <optional>

#include "framework/ui/BaseWindow.h"
#include "progression/research/ResearchCardView.h"

namespace ham {

/// One research node up close: starts it, shortens it for an ad, finishes it for diamonds, and
/// claims it on sight once its time has run.
class ResearchUpgradeWindow : public BaseWindowWrapper<ResearchUpgradeWindow> {
public:
    void OpenWindow(ResearchInfo& info);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnResearchClick();
    void OnFinishNowClick();
    void OnReduceClick();
    void OnResearchComplete(const Payload& msg);

    void Refresh();
    void RefreshTime();

    std::optional<ResearchCardView> m_card;
    ResearchInfo* m_info = nullptr;
};

}  // namespace ham
