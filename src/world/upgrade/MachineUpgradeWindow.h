#pragma once

#include "world/upgrade/IBaseUpgradeWindow.h"

namespace ham {

/// The upgrades of the processing building, or those of its peel and cut machines.
class MachineUpgradeWindow : public IBaseUpgradeWindow<MachineUpgradeWindow> {
public:
    MachineUpgradeWindow() : IBaseUpgradeWindow(SendType::MachineUpgrade) {}

    /// The object that was tapped, whose tag chooses the rows of the next showing.
    void SetTarget(Node* target) { m_target = target; }

private:
    std::vector<BaseUpgradeData*> Items() const override;
    void OnPreOpen() override;
    void OnClose() override;

    Handle<Node> m_target;
};

}  // namespace ham
