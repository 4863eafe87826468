#include "monetisation/shop/ChestPanel.h"

#include "framework/data/ProgressionRecords.h"
#include "monetisation/shop/ChestView.h"
#include "progression/chests/ChestMgr.h"

namespace ham {

void ChestPanel::OnOpen() {
    Listen(SendType::FreeChestChange, &ChestPanel::Refresh);
    Listen(SendType::RefreshSecondTime, [this] {
        if (ChestMgr::Instance().FreeCount() == 0) Refresh();
    });
}

void ChestPanel::Refresh() {
    std::vector<ChestInfo*> chests;
    for (ChestInfo& chest : ChestMgr::Instance().ChestInfos()) {
        if (chest.Ref().ChestRarity != ChestRarity::FreeMgr) chests.push_back(&chest);
    }
    ShowItems<ChestView>(chests);
}

}  // namespace ham
