/*
 * Keeps the player's no-ads state, ad tickets and daily reward counts, and writes each change to
 * LocalSave as it happens. Permanent no-ads is a plain flag, while the timed kind is a flag
 * derived from a saved end time. CheckLimitTime brings that flag into line with the clock, on
 * focus, on a grant and on the second tick. The reward counts live only in the save, under one key
 * for each capped type, and go back to zero when the day changes. Other code learns of changes
 * through Send messages.
 */
#include "monetisation/ads/NoAdsMgr.h"

#include "base/LocalSave.h"
#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"

namespace ham {
namespace {

constexpr std::string_view REMOVE_AD_PLUS_KEY = "REMOVE_AD_PLUS_KEY";
constexpr std::string_view LAST_REMOVE_AD_TIME_KEY = "LAST_REMOVE_AD_TIME_KEY";
constexpr std::string_view REMOVE_AD_TIME_KEY = "REMOVE_AD_TIME_KEY";
constexpr std::string_view REMOVE_AD_LIMIT_DAY_KEY = "REMOVE_AD_LIMIT_DAY_KEY";
constexpr std::string_view AD_TICKET_COUNT_KEY = "AD_TICKET_COUNT_KEY";

constexpr float kNoAdsProfit = 1.1f;
constexpr int kDailyCap = 15;

// The type's text is part of the saved key, so a type whose text changes starts a new count.
std::string CountKey(AdType type) {
    return "Reward_Plus_" + ToText(type);
}

}  // namespace

void NoAdsMgr::Init() {
    m_adTicketCount = LocalSave::HeldTo(AD_TICKET_COUNT_KEY, LocalSave::GetInt(AD_TICKET_COUNT_KEY),
                                        LocalSave::kMostCount);
    m_isRemoveADPlus = LocalSave::GetBool(REMOVE_AD_PLUS_KEY);
    m_isRemoveADLimitDay = LocalSave::GetBool(REMOVE_AD_LIMIT_DAY_KEY);
    m_lastRemoveADTime = LocalSave::GetStamp(LAST_REMOVE_AD_TIME_KEY);
    m_removeADTime = LocalSave::GetStamp(REMOVE_AD_TIME_KEY);
    // The caps must be in place before the reset below, which walks them to find the counts to
    // clear.
    InitLimitDic();
    if (TimeMgr::Instance().DayInterval() > 0) ResetRewardPlusCount();

    Send::RegisterMsg(SendType::FocusOn, this, &NoAdsMgr::CheckLimitTime);
    Send::RegisterMsg(SendType::RefreshDaily, this, &NoAdsMgr::ResetRewardPlusCount);
    Send::RegisterMsg(SendType::RefreshSecondTime, this, [this] {
        // The tick can only end a period, because it checks nothing while the flag is off.
        if (m_isRemoveADLimitDay) CheckLimitTime();
    });
}

void NoAdsMgr::InitLimitDic() {
    m_limitRewardADDic = {{AdType::DoubleRV, kDailyCap}, {AdType::ResearchReduceTime, kDailyCap}};
}

float NoAdsMgr::GetProfit() const {
    return IsRemoveAllAD() ? kNoAdsProfit : 1;
}

void NoAdsMgr::RemoveADPlus() {
    m_isRemoveADPlus = true;
    LocalSave::SetBool(REMOVE_AD_PLUS_KEY, true);
    Send::SendMsg(SendType::RemoveAd);
}

void NoAdsMgr::RemoveADLimit(int removeDay) {
    SetRemoveADLimitDay(true);
    SetLastRemoveADTime(TimeMgr::GetTimeStamp());
    const std::chrono::seconds length = std::chrono::days{removeDay};
    // The end is in Unix seconds. A grant of 3 days adds 259200 to now; if 5 days are still left,
    // the later end stays.
    m_removeADTime = std::max<int64_t>(m_removeADTime, m_lastRemoveADTime + length.count());
    LocalSave::SetStamp(REMOVE_AD_TIME_KEY, m_removeADTime);
    // The flag was set above without looking at the end time, so a grant whose end is not in the
    // future is switched off again here.
    CheckLimitTime();
    Send::SendMsg(SendType::RemoveAd);
}

void NoAdsMgr::SetLastRemoveADTime(int64_t time) {
    m_lastRemoveADTime = time;
    LocalSave::SetStamp(LAST_REMOVE_AD_TIME_KEY, time);
}

int64_t NoAdsMgr::GetLimitTime() const {
    return m_removeADTime - TimeMgr::GetTimeStamp();
}

bool NoAdsMgr::CanUse() const {
    return TimeMgr::GetTimeStamp() >= m_lastRemoveADTime;
}

void NoAdsMgr::SetRemoveADLimitDay(bool active) {
    m_isRemoveADLimitDay = active;
    LocalSave::SetBool(REMOVE_AD_LIMIT_DAY_KEY, active);
}

void NoAdsMgr::CheckLimitTime() {
    const bool active = GetLimitTime() > 0;
    // Saves and announces only a real change, which lets this be called every second.
    if (active == m_isRemoveADLimitDay) return;
    SetRemoveADLimitDay(active);
    Send::SendMsg(SendType::RemoveADLimitDayStateChange, active);
}

void NoAdsMgr::SetADTicketCount(int count) {
    m_adTicketCount = count;
    LocalSave::SetInt(AD_TICKET_COUNT_KEY, count);
    Send::SendMsg(SendType::ADTicketCountChange);
}

bool NoAdsMgr::IsMaxRewardPlusCount(AdType type) const {
    const auto cap = m_limitRewardADDic.find(type);
    // With a cap of 15, a count of 14 still lets an ad through and 15 does not. A type without a
    // cap never reaches its maximum.
    return cap != m_limitRewardADDic.end() && GetRewardPlusCount(type) >= cap->second;
}

int NoAdsMgr::GetRewardPlusCount(AdType type) const {
    return LocalSave::GetInt(CountKey(type));
}

void NoAdsMgr::AddRewardPlusCount(AdType type, int addCount) {
    if (!m_limitRewardADDic.contains(type)) return;
    LocalSave::SetInt(CountKey(type), GetRewardPlusCount(type) + addCount);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::ResetRewardPlusCount() {
    for (const auto& [type, cap] : m_limitRewardADDic) LocalSave::SetInt(CountKey(type), 0);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

}  // namespace ham
