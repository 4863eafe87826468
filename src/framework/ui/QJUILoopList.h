#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ham {

class ScrollView;

/// A row's place in the list. It holds a row view only while it is near the visible area.
struct QJUILoopListCellView {
    Node* ItemGO = nullptr;
    Node* child = nullptr;
};

/// A long list on a scroll view that shares a few row views among its cells. Its setting `row` is
/// the path of the row to copy, a hidden child of the content.
class QJUILoopList : public Component {
public:
    using Cell = QJUILoopListCellView;
    /// Fills `cell.child` for the row of that index.
    using UpdateAction = std::function<void(Cell& cell, int index)>;

    void OnOpen(UpdateAction updateAction);
    void OnClose();

    /// Makes the list `count` cells long.
    void ShowList(int count);
    /// Gives the cells in range a row view and takes it from the others. Rows that keep theirs are
    /// filled again only with `refreshData`.
    void RefreshList(bool refreshData);

private:
    void Read(const Value& settings) override;
    void OnCreate() override;

    void AddCellView();
    void RecycleCellView(Cell* cell);
    bool InRange(const Cell& cell) const;
    void SetChild(Cell& cell);
    void ClearChild(Cell& cell);

    std::string m_rowPath;
    /// How far beyond the visible area a cell's centre may lie and keep its row view.
    float m_hideOffset = 75;
    ScrollView* m_scrollRect = nullptr;
    Node* m_rowTemplate = nullptr;
    Vec2 m_rowSize{0};
    UpdateAction m_updateAction;

    std::deque<Cell> m_cells;
    std::vector<Cell*> m_inUseCellList;
    std::deque<Cell*> m_cellPool;
    std::deque<Node*> m_spareViews;
};

}  // namespace ham
