#pragma once

#include "world/upgrade/IBaseUpgradeWindow.h"

namespace ham {

/// The office's upgrades on their own. No control opens it: the other windows list them.
class OfficeUpgradeWindow : public IBaseUpgradeWindow<OfficeUpgradeWindow> {
public:
    OfficeUpgradeWindow() : IBaseUpgradeWindow(SendType::OfficeUpgrade) {}

private:
    std::vector<BaseUpgradeData*> Items() const override;
    void OnClose() override;
};

}  // namespace ham
