#pragma once

#include <memory>

#include "world/upgrade/UpgradeFamily.h"

namespace ham {

/// An upgrade of the processing building.
class MachineData : public UpgradeFamily<UpgradeType::Machine, RefMachine, RefMachineLvCost> {
public:
    using UpgradeFamily::UpgradeFamily;

    bool IsTutorial() const override;

protected:
    void OnUpgraded() override;
};

struct MachineDataSimpleFactory {
    /// The item that the row describes; null for a type that has none.
    static std::unique_ptr<MachineData> CreateData(const std::string& saveKey,
                                                   const RefMachine& refData, int worldID);
};

}  // namespace ham
