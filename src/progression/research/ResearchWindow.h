#pragma once

#include <deque>
#include <vector>

#include "framework/ui/BaseWindow.h"
#include "progression/research/ResearchAreaBtnView.h"
#include "progression/research/ResearchStepView.h"

namespace ham {

class ResearchGroup;
class ResearchLinkProxy;
class ScrollView;

/// The current world's two research trees, one to a tab.
class ResearchWindow : public BaseWindowWrapper<ResearchWindow> {
public:
    /// Opens that tree at the first unclaimed node with the skill, or at the top for `None`.
    void OpenWindow(ResearchArea area, ResearchSkillType skill);

    /// The cell of the node `index` in row `step`; null when the tree on show has none.
    Node* GetStepResearchCell(int step, int index) const;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnAreaBtnClick(ResearchArea area);
    void OnResearchComplete();
    void OnResearchUnlock();

    void ShowTree();
    /// What has to wait until the cells have their places.
    Routine Delay();
    void ScrollToTarget();
    void ShowFinishedNode();
    void RefreshCells();
    void RefreshTime();

    void HideLinks();
    void DrawLinks();
    void DrawLink(const ResearchInfo& condition, const ResearchInfo& info);
    ResearchLinkProxy* GetLink();

    ScrollView* m_scroll = nullptr;
    std::deque<ResearchAreaBtnView> m_btnList;
    std::deque<ResearchStepView> m_stepViewList;
    std::vector<ResearchLinkProxy*> m_linkPool;

    ResearchArea m_curArea = ResearchArea::Sand;
    ResearchGroup* m_curGroup = nullptr;
    const ResearchInfo* m_targetResearch = nullptr;
};

}  // namespace ham
