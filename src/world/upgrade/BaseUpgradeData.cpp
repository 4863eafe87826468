/*
 * Keeps one upgrade's level and carries out its purchase. The level is loaded when the item is
 * built; TryUpgrade then charges, saves, fetches the next cost row and lets the subclass announce
 * the change, in that order. Subclasses supply the price and use the helpers here for card and
 * research bonuses.
 */
#include "world/upgrade/BaseUpgradeData.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/LocalSave.h"
#include "engine/core/Text.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/MyEventManager.h"
#include "framework/core/Send.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/research/ResearchMgr.h"

namespace ham {
namespace {
ManagerCardType CardTypeOf(UpgradeType family) {
    switch (family) {
        case UpgradeType::Machine: return ManagerCardType::Machine;
        case UpgradeType::Office: return ManagerCardType::Office;
        case UpgradeType::AutoArea: return ManagerCardType::AutoArea;
        case UpgradeType::Product: return ManagerCardType::Sand;
    }
    return ManagerCardType::All;
}

// Forces the saved level into the table's range: with a default of 1 and a maximum of 10, a saved
// 14 loads as 10 and a saved 0 as 1.
int LoadLevel(const std::string& saveKey, const RefUpgrade& ref) {
    const int saved = LocalSave::GetInt(saveKey, ref.DefaultLv);
    return std::max(std::min(saved, ref.MaxLv), ref.DefaultLv);
}

}  // namespace

// The level is loaded through m_saveKey because the parameter has been moved from by then, so
// m_saveKey must stay declared before m_level. The record is kept by reference and has to outlive
// the item.
BaseUpgradeData::BaseUpgradeData(UpgradeType upgradeType, std::string saveKey,
                                 const RefUpgrade& ref, int worldID)
    : m_upgradeType(upgradeType),
      m_saveKey(std::move(saveKey)),
      m_ref(ref),
      m_worldID(worldID),
      m_level(LoadLevel(m_saveKey, ref)) {}

float BaseUpgradeData::GetValue(bool) const {
    return static_cast<float>(m_level);
}

// A cost of 0 means that the tables have no next price. Such an item counts as full even below its
// maximum level, or it would be sold for nothing.
bool BaseUpgradeData::IsMax() const {
    return m_level >= GetMaxLevel() || GetCost() == 0;
}

bool BaseUpgradeData::CanUpgrade() const {
    return !IsMax() && (CurrencyMgr::Instance().GetCoin() >= GetCost() || IsTutorial());
}

void BaseUpgradeData::TryUpgrade(bool isFree) {
    if (isFree ? IsMax() : !CanUpgrade()) return;
    const Send::Batch batch;
    // Charge before the level rises: SetLevelCostData moves GetCost on to the following level's
    // price.
    if (!isFree) CurrencyMgr::Instance().MinusCoin(GetCost());
    LocalSave::SetInt(m_saveKey, ++m_level);
    SetLevelCostData();
    OnUpgraded();
}

float BaseUpgradeData::GetManagerSkillEffect(ManagerCardSkill cardSkill) const {
    return ManagerCardMgr::Instance().GetSkillEffect(CardTypeOf(m_upgradeType), cardSkill);
}

float BaseUpgradeData::GetResearchProfit(ResearchArea area, ResearchSkillType skillType) const {
    return ResearchMgr::Instance().GetProfit(m_worldID, area, skillType);
}

float BaseUpgradeData::Discount(ManagerCardSkill cardSkill) const {
    return 1 - GetManagerSkillEffect(cardSkill);
}

// The bonus is a share of the plain value: 0.2 on a value of 50 adds 10. Without a bonus the text
// is returned unchanged.
std::string BaseUpgradeData::WithBonusText(std::string valueText, float cardBonus) const {
    if (cardBonus == 0) return valueText;
    return fmt::format("{}<color=green>(+{})</color>", valueText,
                       ToText(cardBonus * GetValue(false)));
}

std::string BaseUpgradeData::PercentText(float fraction) {
    return NumberText(fraction, "0.###%");
}

void BaseUpgradeData::ReportMission(MissionType type) const {
    if (type == MissionType::Null) return;
    Send::SendMsg(SendType::MissionValueSet, type, static_cast<double>(m_level), m_worldID);
}

void BaseUpgradeData::TrackCustomEvent(std::string_view type) const {
    MyEventManager::Instance().TrackCustomEvent("World_Upgrade", m_worldID, type, m_level);
}

}  // namespace ham
