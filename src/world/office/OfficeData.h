#pragma once

#include <memory>

#include "world/upgrade/UpgradeFamily.h"

namespace ham {

/// An upgrade of the office: the sale price, or the speed of a kind of vehicle.
class OfficeData : public UpgradeFamily<UpgradeType::Office, RefOffice, RefOfficeLvCost> {
public:
    using UpgradeFamily::UpgradeFamily;

    bool IsTutorial() const override;

protected:
    void OnUpgraded() override;
};

struct OfficeDataSimpleFactory {
    /// The item that the row describes; null for a type that has none.
    static std::unique_ptr<OfficeData> CreateData(const std::string& saveKey,
                                                  const RefOffice& refData, int worldID);
};

}  // namespace ham
