#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/App.h"
#include "framework/data/DesignEnums.h"
#include "progression/chests/ChestInfo.h"

namespace ham {

/// Owns the chests, the day's free allowance, and the contents of the chest opened last.
class ChestMgr : public Singleton<ChestMgr> {
public:
    static constexpr int MAX_FREE_COUNT = 5;

    void Init();

    /// One for each kind, in table order.
    std::deque<ChestInfo>& ChestInfoDic() { return m_chests; }
    ChestInfo* GetInfo(ChestRarity rarity);
    void AddChest(ChestRarity rarity);

    /// Free chests left today. The allowance is renewed only when the game starts.
    int FreeCount() const { return m_freeCount.Get(); }
    void SetFreeCount(int value);
    void GetFreeChest();

    /// The Unix second of the last free manager chest, or of the first start.
    int64_t FreeMgrChestLastDate() const { return m_freeMgrChestLastDate; }
    bool CanGetFreeMgrChest() const;
    void OpenFreeMgrChest();

    /// Takes the contents of a chest that has just been spent, to be revealed one by one.
    void Present(const RefChest& chest, std::vector<ChestRewardData> rewards);
    std::span<ChestRewardData> OpenedRewards() { return m_openedRewards; }

    /// Pays whatever has not been revealed, so that a spent chest is never lost.
    void PayHiddenRewards();

private:
    void StampFreeMgrChest();

    SavedInt m_freeCount{"FREE_CHEST_COUNT_KEY", {.max = MAX_FREE_COUNT}};
    int64_t m_freeMgrChestLastDate = 0;
    std::deque<ChestInfo> m_chests;
    std::vector<ChestRewardData> m_openedRewards;
};

}  // namespace ham
