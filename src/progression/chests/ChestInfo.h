#pragma once

#include <string>
#include <vector>

#include "progression/Saved.h"
#include "progression/chests/ChestRewardData.h"

namespace ham {

struct RefChest;

/// As in "Rare Chest".
std::string ChestName(const RefChest& chest);

/// One kind of chest, and how many of them the player holds unopened.
class ChestInfo {
public:
    explicit ChestInfo(const RefChest& refChest);

    const RefChest& Ref() const { return m_refChest; }
    int ChestCount() const { return m_chestCount.Get(); }
    void AddChest();

    bool CanBuy() const;
    void BuyChest();

    /// Opens one of the chests held or, with `isFree`, one that is not.
    void OpenChest(bool isFree);

    /// A fresh draw of the contents: the cards, then the coins if there are any.
    std::vector<ChestRewardData> GetRewardList() const;

    /// The coins that such a chest holds at the present income.
    double GetCashReward() const;

private:
    const RefChest& m_refChest;
    SavedInt m_chestCount;
};

}  // namespace ham
