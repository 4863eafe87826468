/*
 * Fills a scrolling list with one row for each world just before the window opens, adding rows
 * when there are too few and keeping those it has. While the window listens, a change of gold
 * refreshes the rows' buttons and leaves their data alone.
 */
#include "world/scene/WorldWindow.h"

#include "engine/scene/Scene.h"
#include "world/scene/WorldMgr.h"

namespace ham {

HAM_COMPONENT(WorldWindow);

void WorldWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &WorldWindow::OnCloseClick);
    Listen(SendType::GoldChange, &WorldWindow::RefreshBtns);
}

void WorldWindow::RefreshList() {
    std::vector<WorldInfo>& worlds = WorldMgr::Instance().GetWorldInfos();
    while (m_viewList.size() < worlds.size()) AddRow();
    for (size_t i = 0; i < worlds.size(); ++i) m_viewList[i].SetData(&worlds[i]);
}

void WorldWindow::RefreshBtns() {
    for (WorldItemView& row : m_viewList) row.RefreshBtn();
}

void WorldWindow::AddRow() {
    Node* content = Bind("Root/bg/Scroll/Content");
    const Node* rowTemplate = Bind("Root/bg/Scroll/Content/01");
    m_viewList.emplace_back(Scene::Instance().Instantiate(*rowTemplate, content));
    Node* teaser = Bind("Root/bg/Scroll/Content/03");
    // Moves the teaser behind the row just added, so that it stays last.
    teaser->SetSiblingIndex(content->ChildCount());
}

}  // namespace ham
