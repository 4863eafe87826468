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
constexpr float kMaxShowFlyTime = 60;
constexpr char kCallAircraftKey = 'f';
/// The aircraft brings this many seconds of income, give or take the spread.
constexpr int kFlyRewardSeconds = 300;
constexpr int kFlyRewardSpread = 5;

}  // namespace

void ADUpMgr::Update() {
    if (Input::Instance().KeyPressed(kCallAircraftKey)) m_curShowFlyTime = kMaxShowFlyTime;
    if (TutorialMgr::Instance().InBaseTutorial()) return;
    for (ADUpInfo& info : m_infoList) info.Update();
    UpdateAircraft();
}

void ADUpMgr::UpdateAircraft() {
    if (m_showFly) return;
    m_curShowFlyTime += Time::Delta();
    if (m_curShowFlyTime < kMaxShowFlyTime) return;
    m_curShowFlyTime = 0;
    m_showFly = true;
    Send::SendMsg(SendType::ShowAircraft);
}

float ADUpMgr::CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool* isSpeedUp) {
    if (isSpeedUp) *isSpeedUp = isClick || adSpeedUp;
    if (adSpeedUp) return GetInfo(type).CurMul();
    if (!isClick) return 1;
    const float bonus = ManagerCardMgr::Instance().GetSkillEffect(ManagerCardType::Office,
                                                                  ManagerCardSkill::ClickEfficient);
    return (1 + bonus) * kClickMul;
}

double ADUpMgr::CountFlyReward() {
    const int seconds = kFlyRewardSeconds + ToolMgr::RangeWithMax(-kFlyRewardSpread, kFlyRewardSpread);
    return m_flyReward = MachineMgr::Instance().GetSecondIncome() * seconds;
}

void ADUpMgr::CollectFlyReward(bool collect) {
    if (collect) CurrencyMgr::Instance().AddCoin(m_flyReward);
    m_curShowFlyTime = 0;
    m_showFly = false;
    Send::SendMsg(SendType::HideAircraft);
}

}  // namespace ham
