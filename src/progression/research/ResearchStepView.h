#pragma once

#include <deque>
#include <vector>

#include "progression/research/ResearchInfoView.h"

namespace ham {

/// One row of the tree. It keeps its cells for whatever it shows next.
class ResearchStepView : public View {
public:
    explicit ResearchStepView(Node* node) : View(node) {}

    void SetData(std::vector<ResearchInfo*> infoList);
    void ClearData();

    const std::vector<ResearchInfo*>& InfoList() const { return m_infoList; }
    /// The cell of the node with that index; null when it is not in this row.
    Node* GetCell(int index) const;

    void Refresh();
    void RefreshTime();

private:
    std::vector<ResearchInfo*> m_infoList;
    /// In the order of the nodes, the spare ones last.
    std::deque<ResearchInfoView> m_cells;
};

}  // namespace ham
