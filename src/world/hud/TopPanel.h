#pragma once

#include <memory>

#include "framework/ui/View.h"
#include "world/hud/TopDataPanel.h"

namespace ham {

class ADUpPanel;
class TopMissionPanel;

/// The top of the main screen: the counters, the world button, the mission and the offers.
class TopPanel : public View {
public:
    /// It listens from OnPreOpen until `window` closes.
    TopPanel(Node* itemGO, Binder* window);
    ~TopPanel() override;

    void OnPreOpen();
    void Update();

    /// No button leads to these.
    static void OnSettingClick();
    static void OnResearchClick();

private:
    void OnWorldClick();

    TopDataPanel m_topDataPanel;
    std::unique_ptr<ADUpPanel> m_adUpPanel;
    std::unique_ptr<TopMissionPanel> m_topMissionPanel;
};

}  // namespace ham
