#pragma once

#include <memory>

#include "framework/ui/View.h"
#include "world/hud/TopDataPanel.h"

namespace ham {

class ADUpPanel;

/// The top of the main screen: the counters, the world button, the mission and the offers.
class TopPanel : public View {
public:
    /// It listens from OnPreOpen until `window` closes.
    TopPanel(Node* itemGO, Binder* window);
    ~TopPanel() override;

    void OnPreOpen();
    void Update();

    /// The glow that tells the player that the mission's upgrade can be bought.
    Node* ImgOutline() const { return m_imgOutline; }

    /// No button leads here.
    static void OnSettingClick();

private:
    void OnWorldClick();

    Node* m_imgOutline;
    TopDataPanel m_topDataPanel;
    std::unique_ptr<ADUpPanel> m_adUpPanel;
};

}  // namespace ham
