/*
 * Lists the chests as cards and remembers the free one, so that the second's message redraws its
 * countdown alone, while a change of the free chest refreshes the whole list.
 */
#include "monetisation/shop/ChestPanel.h"

#include "framework/data/ProgressionRecords.h"
#include "monetisation/shop/ChestView.h"
#include "progression/chests/ChestMgr.h"

namespace ham {

void ChestPanel::OnOpen() {
    Listen(SendType::FreeChestChange, &ChestPanel::Refresh);
    Listen(SendType::RefreshSecondTime, [this] {
        if (m_freeChest && ChestMgr::Instance().FreeCount() == 0) m_freeChest->RefreshTime();
    });
}

void ChestPanel::Refresh() {
    std::vector<ChestInfo*> chests;
    for (ChestInfo& chest : ChestMgr::Instance().ChestInfoDic()) {
        if (chest.Ref().ChestRarity != ChestRarity::FreeMgr) chests.push_back(&chest);
    }
    ShowItems<ChestView>(chests, [this](ChestView& view, ChestInfo* chest) {
        view.SetData(chest);
        // The pointer stays good because ShowItems keeps its views and reuses them.
        if (view.IsFree()) m_freeChest = &view;
    });
}

}  // namespace ham
