/*
 * Drives the speed-up offers, the reward aircraft and the total speed-up from one Update, and all
 * three stand still during the base tutorial. CountSpeedMul combines their effects into one factor
 * whenever it is asked. The aircraft's timer stops while it is out, and CollectFlyReward starts it
 * again.
 */
#include "monetisation/boosts/ADUpMgr.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

constexpr float kClickMul = 2;
constexpr float kMaxSpeedUpTime = 120;
constexpr float kMaxShowFlyTime = 60;
constexpr char kCallAircraftKey = 'f';
/// The aircraft brings this many seconds of income, give or take the spread.
constexpr int kFlyRewardSeconds = 300;
constexpr int kFlyRewardSpread = 5;

}  // namespace

void ADUpMgr::Init() {
    // GetInfo indexes this list by the enum's value, so the order must match. Views and windows
    // keep pointers to its elements, so it must not grow once they exist.
    for (const ADUpType type : kADUpTypes) m_infoList.emplace_back(type);
}

void ADUpMgr::Update() {
    // Fills the timer, so the aircraft comes in this same update, or after the base tutorial if
    // that is running.
    if (Input::Instance().KeyPressed(kCallAircraftKey)) m_curShowFlyTime = kMaxShowFlyTime;
    if (TutorialMgr::Instance().InBaseTutorial()) return;
    for (ADUpInfo& info : m_infoList) info.Update();
    UpdateAircraft();
    UpdateTotalSpeedUp();
}

void ADUpMgr::UpdateAircraft() {
    if (m_showFly) return;
    m_curShowFlyTime += Time::Delta();
    if (m_curShowFlyTime < kMaxShowFlyTime) return;
    m_curShowFlyTime = 0;
    m_showFly = true;
    Send::SendMsg(SendType::ShowAircraft);
}

void ADUpMgr::StartTotalSpeedUp(float mul) {
    SetTotalSpeedUp(true, mul);
}

void ADUpMgr::UpdateTotalSpeedUp() {
    if (!m_inTotalSpeedUp) return;
    m_curSpeedUpTime += Time::Delta();
    if (m_curSpeedUpTime >= kMaxSpeedUpTime) SetTotalSpeedUp(false, 1);
}

void ADUpMgr::SetTotalSpeedUp(bool running, float mul) {
    m_curSpeedUpTime = 0;
    m_inTotalSpeedUp = running;
    m_totalSpeedUpMul = mul;
    // Sent last, because listeners such as ADUpPanel read the new state back.
    Send::SendMsg(SendType::TotalSpeedUp);
}

float ADUpMgr::GetTotalSpeedUpProgress() const {
    return m_curSpeedUpTime / kMaxSpeedUpTime;
}

int ADUpMgr::GetTotalSpeedUpTimeSpan() const {
    // Gives the full 120 while nothing runs, since the elapsed time is then 0.
    return static_cast<int>(kMaxSpeedUpTime * (1 - GetTotalSpeedUpProgress()));
}

float ADUpMgr::CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool* isSpeedUp) {
    if (isSpeedUp) *isSpeedUp = isClick || adSpeedUp || m_inTotalSpeedUp;
    // 0 rather than 1, because it is added to the ad's factor: an ad at x4 with a total of 2 gives
    // 6. With the total alone the result is 2, and a tap with a bonus of 0.5 gives 1.5 * 2 = 3.
    const float total = m_inTotalSpeedUp ? m_totalSpeedUpMul : 0;
    if (adSpeedUp) return GetInfo(type).CurMul() + total;
    if (m_inTotalSpeedUp) return total;
    if (!isClick) return 1;
    const float bonus = ManagerCardMgr::Instance().GetSkillEffect(ManagerCardType::Office,
                                                                  ManagerCardSkill::ClickEfficient);
    return (1 + bonus) * kClickMul;
}

double ADUpMgr::CountFlyReward() {
    const int seconds =
        kFlyRewardSeconds + ToolMgr::RangeWithMax(-kFlyRewardSpread, kFlyRewardSpread);
    // Kept so that CollectFlyReward pays the very amount that was drawn, even if the income
    // changes in between.
    return m_flyReward = MachineMgr::Instance().GetSecondIncome() * seconds;
}

void ADUpMgr::CollectFlyReward(bool collect) {
    if (collect) CurrencyMgr::Instance().AddCoin(m_flyReward);
    m_curShowFlyTime = 0;
    m_showFly = false;
    Send::SendMsg(SendType::HideAircraft);
}

}  // namespace ham
