/*
 * Shows a list of nodes in a row of reusable cells, which are created on demand and kept when the
 * row is cleared. The nodes are borrowed from their tree.
 */
#include "progression/research/ResearchStepView.h"

#include "engine/scene/Scene.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/research/ResearchInfo.h"

namespace ham {

// Call ClearData() before giving a shorter list, since cells past its end are not touched here.
// With two cells and three nodes, one cell is added.
void ResearchStepView::SetData(std::vector<ResearchInfo*> infoList) {
    m_infoList = std::move(infoList);
    GetNode()->SetActive(true);
    while (m_cells.size() < m_infoList.size()) {
        m_cells.emplace_back(Scene::Instance().Instantiate(*Bind("Up"), GetNode()));
    }
    for (size_t i = 0; i < m_infoList.size(); ++i) m_cells[i].SetData(*m_infoList[i]);
}

void ResearchStepView::ClearData() {
    m_infoList.clear();
    for (ResearchInfoView& cell : m_cells) cell.ClearData();
    GetNode()->SetActive(false);
}

Node* ResearchStepView::GetCell(int index) const {
    for (const ResearchInfoView& cell : m_cells) {
        // Spare cells have no node, hence the null test.
        if (cell.Info() && cell.Info()->Ref().Index == index) return cell.GetNode();
    }
    return nullptr;
}

void ResearchStepView::Refresh() {
    for (ResearchInfoView& cell : m_cells) cell.Refresh();
}

void ResearchStepView::RefreshTime() {
    for (ResearchInfoView& cell : m_cells) cell.RefreshTime();
}

}  // namespace ham
