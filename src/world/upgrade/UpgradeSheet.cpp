/*
 * Keeps a pool of rows cloned from a template and binds them to the items of the present showing.
 * Open binds, resizes and scrolls to the top, while RefreshList only binds again, so the size and
 * scroll position stay. A click on a row reports back through Upgrade before the level rises.
 */
#include "world/upgrade/UpgradeSheet.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "world/upgrade/BaseUpgradeData.h"

namespace ham {
namespace {

constexpr auto kScroll = "Root/BG/Box_Upgrade";
constexpr auto kList = "Root/BG/Box_Upgrade/list";

}  // namespace

UpgradeSheet::UpgradeSheet(Node* window)
    : View(window),
      m_finger(Bind("Tutorial")),
      m_rowTemplate(Bind<Rect>("Root/BG/Box_Upgrade/list/UpgradeItem")) {
    // The template is never bound to an item; it serves for cloning and for its height.
    m_rowTemplate->GetNode()->SetActive(false);
}

void UpgradeSheet::Open(std::vector<BaseUpgradeData*> items) {
    m_items = std::move(items);
    m_finger->SetActive(false);
    BindRows(true);
    SetListRectSize(static_cast<int>(m_items.size()));
    ScrollTo(0);
}

void UpgradeSheet::ScrollTo(float offset) {
    ScrollView* scroll = Bind<ScrollView>(kScroll);
    // Range depends on the list's length: an offset of 355 in a list that can scroll by 200 stops
    // at 200.
    scroll->SetOffset(std::min(offset, scroll->Range()));
}

void UpgradeSheet::BindRows(bool open) {
    while (m_viewList.size() < m_items.size()) {
        Node* row = Scene::Instance().Instantiate(*m_rowTemplate->GetNode(), Bind(kList));
        // A deque leaves existing rows in place as it grows, which their ad callbacks need because
        // they hold the row's address.
        m_viewList.emplace_back(row, [this] { Upgrade(); });
    }
    for (size_t i = 0; i < m_viewList.size(); ++i) {
        if (i < m_items.size()) {
            m_viewList[i].SetData(m_items[i], open);
        } else {
            m_viewList[i].ClearData();
        }
    }
}

// The sheet is just tall enough for its rows. The list has room for one more, so that the last row
// can be pulled clear of the screen's edge.
void UpgradeSheet::SetListRectSize(int count) {
    const LayoutGroup* layout = Bind<ColumnLayout>(kList);
    const float viewSizeY = m_rowTemplate->Height();
    const float spacing = layout->Spacing().y;
    // For 3 rows of 100 with spacing 10 and padding 20 at both ends, this is 110 * 3 - 10 + 40 =
    // 360, and the list becomes 460 high.
    const float rows = (viewSizeY + spacing) * static_cast<float>(count) - spacing +
                       layout->Padding().top + layout->Padding().bottom;
    Bind<Rect>(kList)->SetHeight(rows + viewSizeY);

    Rect* sheet = Bind<Rect>("Root/BG");
    // Keeps what the sheet has beyond its scroll area: with a sheet of 900, a scroll area of 600
    // and rows of 360, the new height is 660.
    sheet->SetHeight(sheet->Height() - Bind<Rect>(kScroll)->Height() + rows);
}

void UpgradeSheet::RefreshTutorial() {
    for (const IUpgradeBaseView& row : m_viewList) {
        if (row.Data() && row.Data()->IsTutorial()) SetTutorialFinger(row.GetUpgradeTR());
    }
}

void UpgradeSheet::Upgrade() {
    if (std::ranges::any_of(m_items, &BaseUpgradeData::IsTutorial)) {
        SetTutorialFinger(Bind(kCloseButton));
    }
}

void UpgradeSheet::SetTutorialFinger(Node* target) {
    // As a child of the target, the finger moves with it when the list scrolls.
    m_finger->SetParent(target, Keep::Local);
    m_finger->SetLocalPosition(Vec3{0});
    m_finger->SetActive(true);
}

}  // namespace ham
