/*
 * Shows a long list with few views. Each row has an empty cell that holds its place in the layout,
 * and only cells in or near the visible part carry a copy of the row template. OnOpen takes the
 * action that fills a view, ShowList sets the number of cells, and RefreshList then hands out and
 * takes back the views, as it does again on each scroll. Cells and views that fall free wait in
 * pools for their next use.
 */
#include "framework/ui/QJUILoopList.h"

#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

template <class T>
T* TakeFirst(std::deque<T*>& pool) {
    if (pool.empty()) return nullptr;
    T* first = pool.front();
    pool.pop_front();
    return first;
}

void Centre(Node* node, Node* parent, Vec2 size) {
    node->SetParent(parent, Keep::Local);
    Rect* rect = Util::AddMissingComponent<Rect>(node);
    rect->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    rect->SetPivot(Vec2{0.5f});
    rect->SetSize(size);
    rect->SetAnchoredPosition(Vec2{0});
    node->SetActive(true);
}

}  // namespace

HAM_COMPONENT(QJUILoopList);

void QJUILoopList::Read(const Value& settings) {
    settings.Read("row", m_rowPath);
    settings.Read("hideOffset", m_hideOffset);
}

void QJUILoopList::OnCreate() {
    m_scrollRect = Util::AddMissingComponent<ScrollView>(GetNode());
    const Rect* row = Util::GetChildControl<Rect>(GetNode(), m_rowPath);
    if (!row->GetNode()->Parent()) return;  // a stand-in
    m_rowTemplate = row->GetNode();
    m_rowSize = row->Size();
    const GridLayout* grid = m_rowTemplate->Parent()->Get<GridLayout>();
    // A row in a grid may have no size of its own, in which case the grid's cell size serves.
    if (grid && m_rowSize == Vec2{0}) m_rowSize = grid->CellSize();
}

void QJUILoopList::OnOpen(UpdateAction updateAction) {
    // Removes the earlier scroll handler, so that opening twice does not refresh twice per scroll.
    OnClose();
    m_updateAction = std::move(updateAction);
    if (m_scrollRect) m_scrollRect->Scrolled().Add(this, [this] { RefreshList(false); });
}

void QJUILoopList::OnClose() {
    m_updateAction = {};
    if (m_scrollRect) m_scrollRect->Scrolled().Remove(this);
}

void QJUILoopList::ShowList(int count) {
    if (!m_rowTemplate) return;
    // A negative count is taken as 0. Shrinking from 5 to 3 recycles index 3 twice, as the last
    // cell moves up.
    const auto wanted = static_cast<size_t>(std::max(count, 0));
    while (m_inUseCellList.size() < wanted) AddCellView();
    while (m_inUseCellList.size() > wanted) RecycleCellView(m_inUseCellList[wanted]);
}

void QJUILoopList::AddCellView() {
    Cell* cell = TakeFirst(m_cellPool);
    // The lists keep pointers to the cells, so m_cells must be a container that leaves its
    // elements in place as it grows.
    if (!cell) cell = &m_cells.emplace_back(Cell{Scene::Instance().Create("cell", GetNode())});
    Centre(cell->ItemGO, m_rowTemplate->Parent(), m_rowSize);
    m_inUseCellList.push_back(cell);
}

// The cell keeps its view, old content included, so once it is back in use only a refresh with
// `refreshData` is sure to fill it anew.
void QJUILoopList::RecycleCellView(Cell* cell) {
    cell->ItemGO->SetActive(false);
    std::erase(m_inUseCellList, cell);
    m_cellPool.push_back(cell);
}

void QJUILoopList::RefreshList(bool refreshData) {
    // Hidden cells have not been laid out. The scroll view reports in once it is shown.
    const bool isLaidOut = GetNode()->IsActiveInScene();
    // InRange reads positions, which cells just added get only from a layout pass.
    if (isLaidOut) UiSystem::Instance().UpdateLayout();

    for (size_t i = 0; i < m_inUseCellList.size(); ++i) {
        Cell& cell = *m_inUseCellList[i];
        const bool hadChild = cell.child != nullptr;
        // While the list is hidden, no cell gains or loses a view; those that have one can still
        // be refilled.
        if (isLaidOut ? !InRange(cell) : !hadChild) {
            if (hadChild) ClearChild(cell);
            continue;
        }
        if (!hadChild) SetChild(cell);
        // A scroll fills only the views just handed out.
        if ((refreshData || !hadChild) && m_updateAction) m_updateAction(cell, static_cast<int>(i));
    }
}

// By local positions, which hold even while the window is scaled to nothing.
bool QJUILoopList::InRange(const Cell& cell) const {
    const Box view = Rect::BoxOf(GetNode());
    Vec2 offset = -view.Center();
    for (const Node* node = cell.ItemGO; node != GetNode(); node = node->Parent()) {
        offset += Vec2(node->LocalPosition());
    }
    // Only the scrolling direction counts. With a view 600 high and a hideOffset of 100, a cell
    // whose middle is 390 from the view's middle is in range and one at 400 is not. As middles are
    // compared, a hideOffset below half a row would drop rows that still show at the edge.
    const int axis = m_scrollRect->IsVertical() ? 1 : 0;
    return std::abs(offset[axis]) < view.Size()[axis] / 2 + m_hideOffset;
}

void QJUILoopList::SetChild(Cell& cell) {
    cell.child = TakeFirst(m_spareViews);
    if (!cell.child) cell.child = Scene::Instance().Instantiate(*m_rowTemplate, cell.ItemGO);
    Centre(cell.child, cell.ItemGO, m_rowSize);
}

void QJUILoopList::ClearChild(Cell& cell) {
    cell.child->SetActive(false);
    // The spare view stays under its old cell, inactive, until SetChild moves it to another.
    m_spareViews.push_back(std::exchange(cell.child, nullptr));
}

}  // namespace ham
