#include "progression/offline/OfflineMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Launch.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"
#include "progression/offline/OfflineWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

constexpr auto kDateKey = "OfflineDate";
constexpr auto kManagerKey = "OfflineManager";
constexpr auto kMarketingKey = "MarketingExpert";
/// What the window offers, until one of its buttons pays it.
constexpr auto kRewardKey = "OfflineReward";
constexpr auto kRealTimeKey = "OfflineRealTime";
constexpr auto kPaidTimeKey = "OfflinePaidTime";

constexpr int kShowWindowTime = 60;
constexpr double kRewardMul = 0.5;
constexpr float kMarketingProfit = 2;

}  // namespace

void OfflineMgr::Init() {
    m_offlineDate = LocalSave::GetStamp(kDateKey);
    m_offlineManager = LocalSave::GetBool(kManagerKey);
    m_marketingExpert = LocalSave::GetBool(kMarketingKey);
    LoadReward();

    Send::RegisterMsg(SendType::StartBattle, this, &OfflineMgr::OnReturn);
    Send::RegisterMsg(SendType::FocusOn, this, &OfflineMgr::OnReturn);
    Send::RegisterMsg(SendType::FocusOff, this, &OfflineMgr::OnDeparture);
    // A crash saves the store without a departure, and must not turn play into absence.
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &OfflineMgr::StampPresence);
}

void OfflineMgr::SetOfflineManager(bool value) {
    m_offlineManager = value;
    LocalSave::SetBool(kManagerKey, value);
}

void OfflineMgr::SetMarketingExpert(bool value) {
    m_marketingExpert = value;
    LocalSave::SetBool(kMarketingKey, value);
    Send::SendMsg(SendType::UnlockMarketingExpert);
}

float OfflineMgr::Profit() const {
    return m_marketingExpert ? kMarketingProfit : 1;
}

int64_t OfflineMgr::CountOffTime(bool ignoreMaxTime) const {
    if (m_offlineDate == 0) return 0;
    const int64_t seconds = TimeMgr::GetTimeStamp() - m_offlineDate;
    return ignoreMaxTime ? seconds : std::min<int64_t>(seconds, GetMaxHour() * 3600);
}

bool OfflineMgr::Collect(int mul) {
    if (m_reward <= 0) return false;
    const double reward = m_reward;
    SetReward(0, 0, 0);
    CurrencyMgr::Instance().AddCoin(reward * mul);
    Launch::SaveInPlay();
    return true;
}

void OfflineMgr::OnDeparture() {
    StampPresence();
    m_isAway = true;
}

void OfflineMgr::OnReturn() {
    if (!std::exchange(m_isAway, false) || TutorialMgr::Instance().InBaseTutorial()) return;
    const int64_t offlineTime = CountOffTime(false);
    const int64_t realTime = CountOffTime(true);
    StampPresence();
    if (offlineTime >= kShowWindowTime) Earn(offlineTime, realTime);
    // What an earlier run offered and never paid is offered again, however short the absence.
    if (m_reward > 0) OfflineWindow::Instance().OpenWindow();
}

void OfflineMgr::StampPresence() {
    if (m_isAway || TutorialMgr::Instance().InBaseTutorial()) return;
    m_offlineDate = TimeMgr::GetTimeStamp();
    LocalSave::SetStamp(kDateKey, m_offlineDate);
}

void OfflineMgr::Earn(int64_t offlineTime, int64_t realTime) {
    const double income = MachineMgr::Instance().GetSecondIncome();
    const double earned = income * static_cast<double>(offlineTime) * kRewardMul;
    if (m_reward + earned > 0) {
        SetReward(m_reward + earned, m_realTime + realTime, m_paidTime + offlineTime);
    }
}

// The offer is held by the seconds it pays for, and those by the seconds away, so that the hours
// that its window names are the hours that it pays. However many absences it waited over, and in
// whichever world they were, no second paid more than the best income can earn.
void OfflineMgr::LoadReward() {
    m_realTime = std::max<int64_t>(LocalSave::GetStamp(kRealTimeKey), 0);
    const double saved = LocalSave::GetDouble(kRewardKey);
    const double reward = std::isfinite(saved) && saved > 0 ? saved : 0;
    m_paidTime =
        LocalSave::HasKey(kPaidTimeKey)
            ? LocalSave::HeldTo(kPaidTimeKey,
                                std::max<int64_t>(LocalSave::GetStamp(kPaidTimeKey), 0), m_realTime)
            : EstimatePaidTime(reward);
    const double perSecond = MachineMgr::Instance().GetMostSecondIncome() * kRewardMul;
    m_reward = LocalSave::HeldTo(kRewardKey, reward, perSecond * static_cast<double>(m_paidTime));
}

// A save from before the paid time was kept holds only the coins: the seconds that they pay for at
// today's income are as near as the window can come.
int64_t OfflineMgr::EstimatePaidTime(double reward) const {
    const double income = MachineMgr::Instance().GetSecondIncome() * kRewardMul;
    if (income <= 0) return m_realTime;
    return std::llround(std::min(reward / income, static_cast<double>(m_realTime)));
}

void OfflineMgr::SetReward(double reward, int64_t realTime, int64_t paidTime) {
    m_reward = reward;
    m_realTime = realTime;
    m_paidTime = paidTime;
    LocalSave::SetDouble(kRewardKey, reward);
    LocalSave::SetStamp(kRealTimeKey, realTime);
    LocalSave::SetStamp(kPaidTimeKey, paidTime);
}

}  // namespace ham
