#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "progression/orders/OrderInfo.h"

namespace ham {

class Payload;

/// Owns every world's delivery order. Only the current world's counts time and goods.
class OrderMgr : public Singleton<OrderMgr> {
public:
    /// Diamonds for another offer.
    static constexpr int REFRESH_COST = 5;
    /// Minutes that an ad adds.
    static constexpr int AD_REWARD_MIN = 5;

    void Init();

    OrderInfo* CurOrderInfo();

    /// Whether that world's order is running, which puts its trains in order mode.
    bool IsInOrder(int worldID);

private:
    void OnAddOrder(const Payload& msg);
    void OnSaveData();
    void OnWorldChange();
    void OnRefreshSecondTime();
    void OnGoToMissionTarget(const Payload& msg);

    PerWorld<OrderInfo> m_infoDic;
};

}  // namespace ham
