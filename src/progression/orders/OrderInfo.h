#pragma once

#include "framework/data/DesignEnums.h"
#include "progression/Saved.h"

namespace ham {

/// `Idle` is on offer, `Doing` accepted, and `Done` delivered but not yet paid.
enum class OrderState { None, Idle, Doing, Done, OutTime };

enum class OrderRarity { Normal = 1, Rarity, Epic };

/// One world's delivery order: so many goods ("bricks") within a time limit, for diamonds.
class OrderInfo {
public:
    explicit OrderInfo(int worldID);

    int WorldID() const { return m_worldID; }
    OrderState State() const { return m_state.Get(); }
    OrderRarity Rarity() const { return m_rarity.Get(); }

    /// Goods delivered, which the last load may take past the target, and goods asked for.
    int CurBrick() const { return m_curBrick.Get(); }
    int Target() const { return m_target.Get(); }

    /// The time limit in seconds, and what is left of it or of the offer.
    int TargetTime() const { return m_targetTime.Get(); }
    int RemainTime() const { return m_remainTime.Get(); }

    int TargetReward() const { return m_targetReward.Get(); }

    /// Orders completed in this world.
    int OrderTimes() const { return m_orderTimes.Get(); }

    // Each of these does nothing in a state to which it does not apply.
    void AcceptOrder();
    void AddBrick(int count);
    void GetReward();

    /// An ad's reward: more time for an order that runs or has run out.
    void AddMinute();

    /// Replaces the order with a new offer; DiamondRandom() does if the player can pay for it.
    void RandomOrder();
    void DiamondRandom();

    /// One second of play has passed in this world.
    void Tick();
    void SaveData() const;

private:
    void CheckTime();
    OrderRarity RandomRarity() const;
    float GetMgrSkillEffect(ManagerCardSkill skill) const;

    int m_worldID;
    SavedEnum<OrderState::None, OrderState::OutTime> m_state;
    SavedEnum<OrderRarity::Normal, OrderRarity::Epic> m_rarity;
    SavedInt m_curBrick;
    SavedInt m_target;
    SavedInt m_targetTime;
    SavedInt m_remainTime;
    SavedInt m_targetReward;
    SavedInt m_orderTimes;
};

}  // namespace ham
