#pragma once

#include <array>

#include "engine/core/App.h"
#include "monetisation/boosts/ADUpInfo.h"

namespace ham {

/// The three speed-up offers, the speed that comes of them, and the visits of the reward aircraft.
/// None of it is saved.
class ADUpMgr : public Singleton<ADUpMgr> {
public:
    void Update();

    ADUpInfo& GetInfo(ADUpType type) { return m_infoList[static_cast<size_t>(type)]; }

    /// The factor on a vehicle's speed while the player's tap or an ad speeds it up; the ad's takes
    /// the place of the tap's. `isSpeedUp` is told whether either does.
    float CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool* isSpeedUp = nullptr);

    /// Whether the aircraft is out.
    bool ShowFly() const { return m_showFly; }
    /// Draws the aircraft's reward afresh.
    double CountFlyReward();
    /// Pays the last draw or declines it, and sends the aircraft away.
    void CollectFlyReward(bool collect);

private:
    void UpdateAircraft();

    std::array<ADUpInfo, 3> m_infoList{ADUpInfo{ADUpType::ExcavatorUp}, ADUpInfo{ADUpType::TruckUp},
                                       ADUpInfo{ADUpType::ForkliftUp}};
    bool m_showFly = false;
    float m_curShowFlyTime = 0;
    double m_flyReward = 0;
};

}  // namespace ham
