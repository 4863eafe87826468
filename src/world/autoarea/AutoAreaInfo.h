#pragma once

#include "world/autoarea/AutoAreaData.h"
#include "world/upgrade/UpgradeSet.h"

namespace ham {

/// One world's automatic supply area, which sends carcasses down a zip line once it is bought.
class AutoAreaInfo : public UpgradeSet<AutoAreaData, AutoAreaDataSimpleFactory> {
public:
    static constexpr double kUnlockCost = 100000.0 * kCostMul;

    explicit AutoAreaInfo(int worldID);

    bool IsUnlock() const { return m_isUnlock; }
    bool CanUnlcok() const;

    /// Buys the area from the current world's purse, or tells the player that it is too thin.
    void Unlock();

    /// The carcasses sent so far. Only SaveData() writes the count.
    int SandCount() const { return m_sandCount; }
    void AddSand(float count);
    void SaveData() const;

private:
    int m_sandCount;
    bool m_isUnlock;
};

}  // namespace ham
