/*
 * Keeps a reward button's icon, label and countdown in step with the ad state. While enabled it
 * redraws on every second tick and whenever the reward counts change, so a change in no-ads also
 * shows by the next tick. Reaching the cap swaps label and icon for the time until the next day.
 * SetSkip freezes all of this except the icon's sprite until the button is disabled.
 */
#include "monetisation/ads/RewardBtnProxy.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"
#include "framework/core/Util.h"
#include "monetisation/ads/NoAdsMgr.h"

namespace ham {

HAM_COMPONENT(RewardBtnProxy);

void RewardBtnProxy::Read(const Value& settings) {
    settings.Read("AdType", m_adType);
    settings.Read("isFree", m_isFree);
}

void RewardBtnProxy::OnCreate() {
    if (const Node* time = GetNode()->Find("txtTime")) m_txtTime = time->Get<Label>();
    m_icon = Util::GetChildControl<Image>(GetNode(), "layout/Image");
    m_label = Util::GetChildControl(GetNode(), "layout/Text");
}

void RewardBtnProxy::OnEnable() {
    // Refresh uses both without a check, so a button that lacks either registers for nothing.
    if (!m_icon || !m_label) return;
    ShowTimeLeft(TimeMgr::Instance().GetNexDayIntervalDes());
    Send::RegisterMsg(SendType::RefreshSecondTime, this,
                      [this](const Payload& tick) { ShowTimeLeft(tick.Get<std::string>(0)); });
    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &RewardBtnProxy::Refresh);
    Send::RegisterMsg(SendType::TicketChange, this, &RewardBtnProxy::RefreshIcon);
}

void RewardBtnProxy::OnDisable() {
    m_firstSkip = false;
    Send::UnregisterAll(this);
}

void RewardBtnProxy::ShowTimeLeft(const std::string& text) {
    if (m_txtTime && !m_firstSkip) m_txtTime->SetText(text);
    Refresh();
}

void RewardBtnProxy::Refresh() {
    if (m_firstSkip) return;
    const NoAdsMgr& noAds = NoAdsMgr::Instance();
    // Without a txtTime the button never shows as capped, even if its type is.
    const bool isCapped = m_txtTime && noAds.IsMaxRewardPlusCount(m_adType);
    if (m_txtTime) m_txtTime->GetNode()->SetActive(isCapped);
    m_label->SetActive(!isCapped);
    m_icon->GetNode()->SetActive(!isCapped && !m_isFree && !noAds.IsRemoveAllAD());
    RefreshIcon();
}

void RewardBtnProxy::RefreshIcon() {
    Util::SetSprite(m_icon, NoAdsMgr::Instance().ADTicketCount() > 0 ? "Icon_RemoveAD0" : "ads06");
}

}  // namespace ham
