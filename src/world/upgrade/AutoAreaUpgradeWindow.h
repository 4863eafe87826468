#pragma once

#include "world/upgrade/IBaseUpgradeWindow.h"

namespace ham {

/// The upgrades of the supply area.
class AutoAreaUpgradeWindow : public IBaseUpgradeWindow<AutoAreaUpgradeWindow> {
public:
    AutoAreaUpgradeWindow() : IBaseUpgradeWindow(SendType::AutoAreaUpgrade) {}

private:
    std::vector<BaseUpgradeData*> Items() const override;
};

}  // namespace ham
