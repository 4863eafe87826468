#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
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

    /// Free chests left today. The allowance is renewed once a day: at the first start of the
    /// day, or in play when the clock notices the new day.
    int FreeCount() const { return m_freeCount.Get(); }
    void SetFreeCount(int value);
    void GetFreeChest();

    /// The Unix second of the last free manager chest, or of the first start.
    int64_t FreeMgrChestLastDate() const { return m_freeMgrChestLastDate; }
    bool CanGetFreeMgrChest() const;
    void OpenFreeMgrChest();

    /// Closes the chest opened before, which pays what it still hides.
    void ClosePresented();
    /// Takes the contents of a chest that has just been spent, to be revealed one by one. They are
    /// saved with it, so that a save never holds the spent chest without them.
    void Present(const RefChest& chest, std::vector<ChestRewardData> rewards);
    std::span<ChestRewardData> OpenedRewards() { return m_openedRewards; }

    /// Pays one of the rewards that wait to be revealed, and saves that it is paid.
    void Pay(ChestRewardData& reward);
    /// Pays whatever has not been revealed, so that a spent chest is never lost.
    void PayHiddenRewards();

private:
    void StampFreeMgrChest();
    /// Writes what is still hidden. A run that ends before the reveal pays it at the next start.
    void SaveHiddenRewards() const;
    void LoadHiddenRewards();
    void RenewFreeChests();

    SavedInt m_freeCount{"FREE_CHEST_COUNT_KEY", {.max = MAX_FREE_COUNT}};
    int64_t m_freeMgrChestLastDate = 0;
    /// The day of the last renewal in this run.
    DateTime m_renewedOn;
    std::deque<ChestInfo> m_chests;
    std::vector<ChestRewardData> m_openedRewards;
};

}  // namespace ham
