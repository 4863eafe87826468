/*
 * Runs one world's order through its states and keeps each value under a save key of that world.
 * RandomOrder puts up an offer (Idle), accepting it starts the clock (Doing), and then either
 * enough goods make it Done or CheckTime makes it OutTime, from which AddMinute leads back to
 * Doing. One countdown, m_remainTime, serves both the offer and the accepted order. Tick changes
 * it in memory only, so SaveData has to write it out.
 */
#include "progression/orders/OrderInfo.h"

#include "framework/core/CurrencyMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionReport.h"
#include "progression/orders/OrderMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

/// The seconds for which an offer stands.
constexpr int kRefreshTime = 120;

constexpr int kNormalWeight = 50;
constexpr int kRarityWeight = 50;
constexpr float kEpicWeight = 10;

struct Terms {
    int seconds;
    long long goods;
    int diamonds;
};

constexpr Terms kFirstOrder{.seconds = 180, .goods = 15, .diamonds = 5};

struct Grade {
    int minutes;
    int diamonds;
    /// How much of what the forklifts can move in that time is asked for.
    float goodsFactor;
};

constexpr Grade GradeOf(OrderRarity rarity) {
    switch (rarity) {
        case OrderRarity::Epic: return {14, 14, 1};
        case OrderRarity::Rarity: return {9, 9, 0.6666667f};
        default: return {6, 2, 0.33333334f};
    }
}

constexpr int kMaxRush = 2;
/// The most diamonds that an order pays: an epic one in the greatest rush.
constexpr int kMostReward = GradeOf(OrderRarity::Epic).diamonds + kMaxRush;

/// Each step of rush takes a minute off the limit but only half a minute's goods off the target,
/// and pays one diamond more.
Terms DrawTerms(OrderRarity rarity, float goodsPerSecond) {
    const Grade grade = GradeOf(rarity);
    const int rush = ToolMgr::RangeWithMax(0, kMaxRush);
    // With 3 goods per second, a Rarity order without rush asks for 3 * 2/3 * 540 = 1080 goods in
    // 540 seconds for 9 diamonds; a rush of 2 asks for 960 in 420 seconds for 11.
    const auto workSeconds = static_cast<float>(grade.minutes * 60 - rush * 30);
    return {.seconds = (grade.minutes - rush) * 60,
            .goods = static_cast<long long>(goodsPerSecond * grade.goodsFactor * workSeconds),
            .diamonds = grade.diamonds + rush};
}

}  // namespace

OrderInfo::OrderInfo(int worldID)
    : m_worldID(worldID),
      m_state(Util::GetSaveKey("ORDER_STATE_KEY", worldID)),
      m_rarity(Util::GetSaveKey("ORDER_RARITY_KEY", worldID)),
      m_curBrick(Util::GetSaveKey("ORDER_CUR_PRODUCT_KEY", worldID)),
      m_target(Util::GetSaveKey("ORDER_TARGET_KEY", worldID)),
      m_targetTime(Util::GetSaveKey("ORDER_TARGET_TIME_KEY", worldID)),
      m_remainTime(Util::GetSaveKey("ORDER_REMAIN_TIME_KEY", worldID)),
      m_targetReward(Util::GetSaveKey("ORDER_TARGET_REWARD_KEY", worldID), {.max = kMostReward}),
      m_orderTimes(Util::GetSaveKey("{0}_ORDER_TIMES", worldID)) {
    // A new offer reads this world's machine info, so MachineMgr must hold it before the order is
    // built.
    if (State() == OrderState::None) RandomOrder();
    CheckTime();
}

void OrderInfo::AcceptOrder() {
    if (State() != OrderState::Idle) return;
    m_state.Set(OrderState::Doing);
    m_remainTime.Set(TargetTime());
    Send::SendMsg(SendType::AcceptOrder);
}

void OrderInfo::AddBrick(int count) {
    if (State() != OrderState::Doing) return;
    m_curBrick.Add(count);
    // Done ends both counting and ticking, so a delivered order can wait for its payment without
    // running out.
    if (CurBrick() >= Target()) m_state.Set(OrderState::Done);
    Send::SendMsg(SendType::OrderValueChange);
}

void OrderInfo::GetReward() {
    if (State() != OrderState::Done) return;
    const Send::Batch batch;
    // Read before RandomOrder overwrites it with the next offer's reward.
    const int paid = TargetReward();
    // Counted before the next draw, which would otherwise take the fixed first order again.
    m_orderTimes.Add(1);
    CurrencyMgr::Instance().AddDiamond(paid);
    RandomOrder();
    Send::SendMsg(SendType::OrderComplete, paid);
    ReportMissionCount(MissionType::CompleteOrder, 1, m_worldID);
}

void OrderInfo::AddMinute() {
    if (State() != OrderState::Doing && State() != OrderState::OutTime) return;
    // The minutes are added to what is left: 90 seconds become 390, and an order that ran out at 0
    // resumes with 300 and the goods it already had.
    m_remainTime.Add(OrderMgr::AD_REWARD_MIN * 60);
    m_state.Set(OrderState::Doing);
    Send::SendMsg(SendType::OrderValueChange);
}

void OrderInfo::RandomOrder() {
    // Until one order has been paid, each draw gives the same 15 goods in 180 seconds for 5
    // diamonds, however fast the forklifts are.
    const bool isFirst = OrderTimes() == 0;
    m_rarity.Set(isFirst ? OrderRarity::Normal : RandomRarity());
    const float goodsPerSecond = MachineMgr::Instance().GetInfo(m_worldID)->GetSecondBrick();
    const Terms terms = isFirst ? kFirstOrder : DrawTerms(Rarity(), goodsPerSecond);

    m_targetTime.Set(terms.seconds);
    m_target.Set(terms.goods);
    m_targetReward.Set(terms.diamonds);
    m_curBrick.Set(0);
    m_remainTime.Set(kRefreshTime);
    m_state.Set(OrderState::Idle);
    // Sent last, so that listeners read a complete offer.
    Send::SendMsg(SendType::RefreshOrder);
}

void OrderInfo::DiamondRandom() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    if (wallet.Diamond() < OrderMgr::REFRESH_COST) return;
    const Send::Batch batch;
    wallet.MinusDiamond(OrderMgr::REFRESH_COST);
    RandomOrder();
}

void OrderInfo::Tick() {
    if (State() != OrderState::Idle && State() != OrderState::Doing) return;
    m_remainTime.SetInMemory(RemainTime() - 1);
    CheckTime();
}

void OrderInfo::SaveData() const {
    m_curBrick.Save();
    m_remainTime.Save();
}

void OrderInfo::CheckTime() {
    if (RemainTime() > 0) return;
    if (State() == OrderState::Idle) {
        RandomOrder();
    } else if (State() == OrderState::Doing) {
        m_state.Set(OrderState::OutTime);
        // Tick left the stored countdown behind, so it is written together with the change of
        // state.
        m_remainTime.Save();
        Send::SendMsg(SendType::OrderOutTime);
    }
}

OrderRarity OrderInfo::RandomRarity() const {
    const float epicMul = 1 + GetMgrSkillEffect(ManagerCardSkill::EpicOrder);
    // Without a bonus the total is 110: rolls 1 to 50 are Normal, 51 to 100 Rarity, 101 to 110
    // Epic. A skill effect of 0.25 makes the epic weight 12.5, cut to 12, and the total 112, so
    // the other two become slightly rarer.
    const int total = kNormalWeight + kRarityWeight + static_cast<int>(epicMul * kEpicWeight);
    const int roll = ToolMgr::RangeWithMax(1, total);
    if (roll <= kNormalWeight) return OrderRarity::Normal;
    return roll <= kNormalWeight + kRarityWeight ? OrderRarity::Rarity : OrderRarity::Epic;
}

float OrderInfo::GetMgrSkillEffect(ManagerCardSkill skill) const {
    return ManagerCardMgr::Instance().GetSkillEffect(ManagerCardType::Office, skill);
}

}  // namespace ham
