#pragma once

#include <memory>

#include "world/upgrade/UpgradeFamily.h"

namespace ham {

/// An upgrade of the automatic supply area.
class AutoAreaData : public UpgradeFamily<UpgradeType::AutoArea, RefAutoArea, RefAutoAreaLvCost> {
public:
    using UpgradeFamily::UpgradeFamily;

    bool CanFreeUpgrade() const override { return false; }

protected:
    void OnUpgraded() override;
};

struct AutoAreaDataSimpleFactory {
    /// The item that the row describes; null for a type that has none.
    static std::unique_ptr<AutoAreaData> CreateData(const std::string& saveKey,
                                                    const RefAutoArea& refData, int worldID);
};

}  // namespace ham
