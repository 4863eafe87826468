#include "progression/offline/OfflineMgr.h"

#include <algorithm>
#include <utility>

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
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

constexpr int kShowWindowTime = 60;
constexpr double kRewardMul = 0.5;
constexpr float kMarketingProfit = 2;

}  // namespace

void OfflineMgr::Init() {
    m_offlineDate = LocalSave::GetStamp(kDateKey);
    m_offlineManager = LocalSave::GetBool(kManagerKey);
    m_marketingExpert = LocalSave::GetBool(kMarketingKey);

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
    m_realTime = 0;
    CurrencyMgr::Instance().AddCoin(std::exchange(m_reward, 0) * mul);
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
    if (offlineTime >= kShowWindowTime) Offer(offlineTime, realTime);
}

void OfflineMgr::StampPresence() {
    if (m_isAway || TutorialMgr::Instance().InBaseTutorial()) return;
    m_offlineDate = TimeMgr::GetTimeStamp();
    LocalSave::SetStamp(kDateKey, m_offlineDate);
}

void OfflineMgr::Offer(int64_t offlineTime, int64_t realTime) {
    const double income = MachineMgr::Instance().GetSecondIncome();
    m_reward += income * static_cast<double>(offlineTime) * kRewardMul;
    if (m_reward <= 0) return;
    m_realTime += realTime;
    OfflineWindow::Instance().OpenWindow();
}

}  // namespace ham
