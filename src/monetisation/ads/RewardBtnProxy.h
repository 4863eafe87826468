#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "monetisation/ads/AdType.h"

namespace ham {

class Image;
class Label;

/// Shows on a reward button what pressing it takes: an ad, a ticket, nothing, or a wait until the
/// day's cap is lifted. Templates get it with "ui/Kit/RewardButton".
class RewardBtnProxy : public Component {
public:
    /// Leaves the button as it looks now, until it is next hidden.
    void SetSkip(bool skip) { m_firstSkip = skip; }

private:
    void Read(const Value& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowTimeLeft(const std::string& text);
    void Refresh();
    void RefreshIcon();

    AdType m_adType = AdType::None;
    /// Never shows the icon.
    bool m_isFree = false;
    bool m_firstSkip = false;
    /// Only a button of a capped type needs one.
    Label* m_txtTime = nullptr;
    Image* m_icon = nullptr;
    Node* m_label = nullptr;
};

}  // namespace ham
