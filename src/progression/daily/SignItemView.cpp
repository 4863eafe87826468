/*
 * Draws one day of the sign-in calendar from its SignInfo and plays the flying icons when that day
 * is collected. SetData keeps the pointer, so the info must outlive its use here.
 * PlayCollectEffect reads it without a check and needs a day to have been set.
 */
#include "progression/daily/SignItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/daily/SignInfo.h"

namespace ham {
namespace {

constexpr auto kTodayColor = "#FFC351";
constexpr auto kOtherDayColor = "#9440FF";
constexpr int kFlyingIcons = 20;

}  // namespace

void SignItemView::SetData(const SignInfo* info) {
    m_signInfo = info;
    GetNode()->SetActive(info != nullptr);
    if (!info) return;

    // CanSign marks the one day that is due, so a day still locked gets the other colour and
    // neither tick nor mask.
    const bool isToday = info->signState == SignState::CanSign;
    const bool isSigned = info->signState == SignState::Signed;
    Util::AddMissingComponent<Image>(GetNode())->SetColor(
        ToolMgr::HexToColor(isToday ? kTodayColor : kOtherDayColor));
    Bind("Today")->SetActive(isToday);
    Bind("Icon_sign")->SetActive(isSigned);
    Bind("mask")->SetActive(isSigned);

    const RefSign& day = *info->refSign;
    Label* amount = Bind<Label>("Text");
    amount->SetText(ToText(day.RewardNum));
    // For a chest, RewardNum is the rarity and not an amount, so the number is hidden.
    amount->GetNode()->SetActive(day.RewardType != RewardType::Chest);
    Util::SetTextFormat(Bind<Label>("top/Text"), "Day {0}", day.Day);
}

void SignItemView::PlayCollectEffect() const {
    const RewardType type = m_signInfo->refSign->RewardType;
    // Only coins and diamonds have icons to fly; other rewards are collected without the effect.
    if (type != RewardType::Coin && type != RewardType::Diamond) return;
    const auto currency = type == RewardType::Coin ? CurrencyType::Cash : CurrencyType::Diamond;
    Send::SendMsg(SendType::ShowFlyCoin, currency, GetNode()->Position(), kFlyingIcons);
}

}  // namespace ham
