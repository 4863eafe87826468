/*
 * Fills a row from a WorldInfo and lets its buttons travel to that world or buy it. The click
 * handlers work on whichever world SetData gave last, so SetData must come before any click.
 */
#include "world/scene/WorldItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/WorldRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "world/scene/WorldMgr.h"

namespace ham {

WorldItemView::WorldItemView(Node* itemGO) : View(itemGO) {
    OnClick("Btn_go", &WorldItemView::OnGoClick);
    OnClick("Btn_money", &WorldItemView::OnUnlockClick);
}

void WorldItemView::SetData(WorldInfo* info) {
    // Stored first, because RefreshBtn reads it.
    m_info = info;
    RefreshBtn();
    Util::SetSprite(Bind<Image>("bg/icon"), info->Ref().Icon);
    Util::SetText(Bind<Label>("Text_tittle"), info->Ref().WorldName);
    Util::SetText(Bind<Label>("Text"), info->Ref().Desc);
    Bind<Label>("Btn_money/Text")->SetText(ToolMgr::ACNum(info->GetCost()));
    GetNode()->SetActive(true);
}

void WorldItemView::RefreshBtn() {
    const bool owned = m_info->IsUnlock();
    const bool current = m_info->Ref().Index == WorldMgr::Instance().CurWorldID();
    // Exactly one of the three buttons shows: the price for a world not owned, "go" for an owned
    // one elsewhere, "now" for the current one.
    Bind("Btn_money")->SetActive(!owned);
    Bind("Btn_money/imgLock")->SetActive(!m_info->CanUnlock());
    Bind("Btn_go")->SetActive(owned && !current);
    Bind("Btn_now")->SetActive(owned && current);
}

void WorldItemView::OnGoClick() {
    WorldMgr::Instance().ChangeWorld(m_info->Ref().Index);
}

void WorldItemView::OnUnlockClick() {
    if (!m_info->CanUnlock()) return QJMsgTipWindow::ShowTip("Not much cash");
    m_info->Unlock();
    // Swaps the price for the "go" button once the world is owned.
    RefreshBtn();
}

}  // namespace ham
