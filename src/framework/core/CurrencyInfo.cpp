/*
 * Holds one world's gold and routes each change through Store, which rounds, saves and announces
 * it. Only then do AddCoin and MinusCoin report the amount to the missions.
 */
#include "framework/core/CurrencyInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/LocalSave.h"
#include "engine/core/Text.h"
#include "framework/core/Launch.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/data/DesignEnums.h"

namespace ham {
namespace {

constexpr const char* GOLD = "Gold";

double LoadGold(const std::string& saveKey) {
    const double saved = LocalSave::GetDouble(saveKey, 0);
    // A saved NaN, infinity or negative number counts as an empty purse.
    return std::isfinite(saved) && saved > 0 ? saved : 0;
}

}  // namespace

CurrencyInfo::CurrencyInfo(int worldID)
    : m_worldID(worldID), m_saveKey(Util::GetSaveKey(GOLD, worldID)), m_gold(LoadGold(m_saveKey)) {}

void CurrencyInfo::SetGold(double value) {
    Store(value, /*isSale=*/false);
}

void CurrencyInfo::Store(double value, bool isSale) {
    // NaN leaves balance and save untouched, while positive infinity is held to the largest double
    // below.
    if (std::isnan(value)) return;
    m_gold = value > 0 ? std::nearbyint(std::min(value, std::numeric_limits<double>::max())) : 0;
    // Every digit, so that the next start reads this very balance.
    LocalSave::SetString(m_saveKey, fmt::format("{:.0f}", m_gold));
    if (!isSale) Launch::AskForSave();
    Send::SendMsg(SendType::GoldChange);
}

void CurrencyInfo::AddCoin(double value, bool isSale) {
    Store(m_gold + value, isSale);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::EarnCash, value, m_worldID);
}

void CurrencyInfo::MinusCoin(double value) {
    SetGold(m_gold - value);
    // Taking 50 from a purse of 30 leaves 0, yet 50 is reported as spent.
    Send::SendMsg(SendType::MissionValueAdd, MissionType::SpendCash, std::abs(value), m_worldID);
}

}  // namespace ham
