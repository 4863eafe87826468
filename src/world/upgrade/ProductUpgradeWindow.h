#pragma once

#include "world/upgrade/IBaseUpgradeWindow.h"

namespace ham {

/// The upgrades of the intake building.
class ProductUpgradeWindow : public IBaseUpgradeWindow<ProductUpgradeWindow> {
public:
    ProductUpgradeWindow() : IBaseUpgradeWindow(SendType::ProductUpgrade) {}

private:
    std::vector<BaseUpgradeData*> Items() const override;
    void OnClose() override;
};

}  // namespace ham
