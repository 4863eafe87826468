#pragma once

#include <vector>

#include "engine/core/App.h"
#include "monetisation/boosts/ADUpInfo.h"

namespace ham {

/// The three speed-up offers, the speed that comes of them, and the visits of the reward aircraft.
/// None of it is saved.
class ADUpMgr : public Singleton<ADUpMgr> {
public:
    void Init();
    void Update();

    ADUpInfo& GetInfo(ADUpType type) { return m_infoList[static_cast<size_t>(type)]; }

    /// The factor on a vehicle's speed while the player's tap or an ad speeds it up; the ad's takes
    /// the place of the tap's. The total speed-up's is added to the ad's, and also replaces the
    /// tap's. `isSpeedUp` is told whether any of the three runs.
    float CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool* isSpeedUp = nullptr);

    /// Speeds up the whole plant by `mul` for two minutes. No offer grants it at present.
    void StartTotalSpeedUp(float mul);
    bool InTotalSpeedUp() const { return m_inTotalSpeedUp; }
    /// 1 while it does not run.
    float TotalSpeedUpMul() const { return m_totalSpeedUpMul; }
    float GetTotalSpeedUpProgress() const;
    /// The whole seconds that it has left.
    int GetTotalSpeedUpTimeSpan() const;

    /// Whether the aircraft is out.
    bool ShowFly() const { return m_showFly; }
    /// Draws the aircraft's reward afresh.
    double CountFlyReward();
    /// Pays the last draw or declines it, and sends the aircraft away.
    void CollectFlyReward(bool collect);

private:
    void UpdateAircraft();
    void UpdateTotalSpeedUp();
    void SetTotalSpeedUp(bool running, float mul);

    /// By ADUpType.
    std::vector<ADUpInfo> m_infoList;
    bool m_showFly = false;
    float m_curShowFlyTime = 0;
    double m_flyReward = 0;
    bool m_inTotalSpeedUp = false;
    float m_totalSpeedUpMul = 1;
    float m_curSpeedUpTime = 0;
};

}  // namespace ham
