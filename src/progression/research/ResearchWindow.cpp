/*
 * Draws the chosen area's research tree as rows of cells, with links from conditions to the nodes
 * that need them. OpenWindow notes the area and the sought node, OnPreOpen fetches the world's
 * group, and ShowTree fills the rows at once but leaves links, scrolling and the finished node to
 * Delay, which runs over the following frames. Rows and links are kept and reused when the tab
 * changes, so old ones are cleared or hidden before new data goes in.
 */
#include "progression/research/ResearchWindow.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/research/ResearchLinkProxy.h"
#include "progression/research/ResearchMgr.h"
#include "progression/research/ResearchUpgradeWindow.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr auto kClaimedLinkColor = "#52DA00";
constexpr auto kLockedLinkColor = "#BFBFBF";
constexpr float kExcavatorLoadLinkOffset = 50;
/// How far below the top of the view the row of a sought node comes to rest.
constexpr float kTargetDepth = 200;

}  // namespace

HAM_COMPONENT(ResearchWindow);

void ResearchWindow::OpenWindow(ResearchArea area, ResearchSkillType skill) {
    const int worldID = WorldMgr::Instance().CurWorldID();
    // The target and the area are stored before the window opens, because ShowTree and
    // ScrollToTarget read them from there.
    m_targetResearch = ResearchMgr::Instance().GetLockInfoWithSkill(worldID, area, skill);
    m_curArea = area;
    WindowMgr::OpenWindow<ResearchWindow>();
}

Node* ResearchWindow::GetStepResearchCell(int step, int index) const {
    // Steps count from 1 and the list from 0, so step 3 reads element 2. Step 0 or a step past the
    // last row gives null.
    if (step < 1 || step > std::ssize(m_stepViewList)) return nullptr;
    return m_stepViewList[static_cast<size_t>(step - 1)].GetCell(index);
}

void ResearchWindow::InitCtrl() {
    m_scroll = Bind<ScrollView>("Root/bg/Box_Study01");
    for (const ResearchArea area : {ResearchArea::Sand, ResearchArea::Factory}) {
        // The lambda takes the area by value, since the loop variable is gone by the time a tab is
        // clicked.
        m_btnList.emplace_back(Bind("Root/bg/" + ToText(area)), area,
                               [this, area] { OnAreaBtnClick(area); });
    }
}

void ResearchWindow::OnPreOpen() {
    m_curGroup = ResearchMgr::Instance().GetGroup(WorldMgr::Instance().CurWorldID());
    ShowTree();
}

void ResearchWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &ResearchWindow::OnCloseClick);
    Listen(SendType::ResearchStart, &ResearchWindow::RefreshCells);
    Listen(SendType::ResearchComplete, &ResearchWindow::OnResearchComplete);
    Listen(SendType::ResearchUnlock, &ResearchWindow::OnResearchUnlock);
    Listen(SendType::RefreshSecondTime, &ResearchWindow::RefreshTime);
}

void ResearchWindow::OnAreaBtnClick(ResearchArea area) {
    // A click on the open tab changes nothing, so the player keeps his place in the tree.
    if (area == m_curArea) return;
    m_curArea = area;
    ShowTree();
}

void ResearchWindow::OnResearchComplete() {
    ShowFinishedNode();
    RefreshCells();
}

void ResearchWindow::OnResearchUnlock() {
    // A claimed condition changes the colour and the stacking of its links, so an unlock redraws
    // them. A start or a completion needs no new links.
    DrawLinks();
    RefreshCells();
}

void ResearchWindow::ShowTree() {
    HideLinks();
    for (ResearchAreaBtnView& tab : m_btnList) tab.Refresh(m_curArea);
    // Clears every row, not just those about to be filled: if the last tree had 8 steps and this
    // one has 5, rows 6 to 8 must end up empty.
    for (ResearchStepView& row : m_stepViewList) row.ClearData();
    m_scroll->SetOffset(0);
    const ResearchAreaGroup* tree = m_curGroup ? m_curGroup->GetAreaGroup(m_curArea) : nullptr;
    if (!tree) return;

    const Node* rowTemplate = Bind("Root/bg/Box_Study01/List/Step");
    // Rows are added but not removed. Going from a tree of 5 steps to one of 8 makes 3 more, and
    // going back makes none.
    while (std::ssize(m_stepViewList) < tree->MaxStep()) {
        m_stepViewList.emplace_back(
            Scene::Instance().Instantiate(*rowTemplate, rowTemplate->Parent()));
    }
    for (int step = 1; step <= tree->MaxStep(); ++step) {
        m_stepViewList[static_cast<size_t>(step - 1)].SetData(tree->GetInfoList(step));
    }
    StartRoutine(Work(), Delay());
}

Routine ResearchWindow::Delay() {
    // The rows were filled in this frame. Links and scrolling depend on where the cells lie, so
    // both wait for the next one.
    co_await NextFrame();
    DrawLinks();
    ScrollToTarget();
    co_await NextFrame();
    ShowFinishedNode();
}

void ResearchWindow::ScrollToTarget() {
    // Taking the target also clears it, so a later change of tab starts at the top. Without a
    // target the step is 0 and the offset of 0 set by ShowTree stands.
    const ResearchInfo* target = std::exchange(m_targetResearch, nullptr);
    const int step = target ? target->Ref().Step : 0;
    if (step < 1 || step >= std::ssize(m_stepViewList)) return;
    const Node* row = m_stepViewList[static_cast<size_t>(step - 1)].GetNode();
    // Rows lie at negative y. One at -900 gives 900 - 200 = 700, cut to 500 if that is the whole
    // range; one at -150 gives -50, which becomes 0.
    const float offset = -row->LocalPosition().y - kTargetDepth;
    m_scroll->SetOffset(std::clamp(offset, 0.0f, m_scroll->Range()));
}

void ResearchWindow::ShowFinishedNode() {
    ResearchInfo* current = m_curGroup ? m_curGroup->CurResearch() : nullptr;
    // Serves both a node that finished before the window opened, by way of Delay, and one that
    // finishes while it is open, by way of OnResearchComplete.
    if (current && current->State() == ResearchState::ResearchComplete) {
        ResearchUpgradeWindow::Instance().OpenWindow(*current);
    }
}

void ResearchWindow::RefreshCells() {
    for (ResearchStepView& row : m_stepViewList) row.Refresh();
}

void ResearchWindow::RefreshTime() {
    for (ResearchStepView& row : m_stepViewList) row.RefreshTime();
}

void ResearchWindow::HideLinks() {
    for (ResearchLinkProxy* link : m_linkPool) link->GetNode()->SetActive(false);
}

void ResearchWindow::DrawLinks() {
    HideLinks();
    // Brings the layout up to date before any link is placed, as links are set from the cells'
    // nodes.
    UiSystem::Instance().UpdateLayout();
    for (const ResearchStepView& row : m_stepViewList) {
        for (const ResearchInfo* info : row.InfoList()) {
            // A node gets no more links than its row has cells.
            const std::vector<ResearchInfo*>& conditions = info->ConditionsList();
            const size_t count = std::min(conditions.size(), row.InfoList().size());
            for (size_t i = 0; i < count; ++i) DrawLink(*conditions[i], *info);
        }
    }
}

void ResearchWindow::DrawLink(const ResearchInfo& condition, const ResearchInfo& info) {
    const Node* from = GetStepResearchCell(condition.Ref().Step, condition.Ref().Index);
    // A link is taken from the pool only once its start is known. A condition without a cell on
    // show therefore draws nothing and uses up no link.
    ResearchLinkProxy* link = from ? GetLink() : nullptr;
    if (!link) return;

    // Where two links share a stretch, the claimed one is on top.
    Node* node = link->GetNode();
    node->SetSiblingIndex(condition.IsUnlock() ? node->Parent()->ChildCount() : 0);
    link->SetColor(
        ToolMgr::HexToColor(condition.IsUnlock() ? kClaimedLinkColor : kLockedLinkColor));

    // It is the condition's type that decides here, not that of the node the link leads to: links
    // out of an ExcavatorLoad node are shifted by 50, others by 0.
    const bool isOffset = condition.Ref().ResearchType == ResearchType::ExcavatorLoad;
    link->SetLink(from, GetStepResearchCell(info.Ref().Step, info.Ref().Index),
                  isOffset ? kExcavatorLoadLinkOffset : 0, 0);
}

ResearchLinkProxy* ResearchWindow::GetLink() {
    for (ResearchLinkProxy* link : m_linkPool) {
        // Being inactive is what marks a link as free, so HideLinks returns the whole pool for
        // reuse. Hiding a link for another reason would let it be handed out again.
        if (link->GetNode()->IsActive()) continue;
        link->GetNode()->SetActive(true);
        return link;
    }
    Node* links = Bind("Root/bg/Box_Study01/List/Links");
    Node* node = ObjectPool::Instance().Get("Env", "ResearchLink", links, true);
    if (!node) return nullptr;
    return m_linkPool.emplace_back(Util::AddMissingComponent<ResearchLinkProxy>(node));
}

}  // namespace ham
