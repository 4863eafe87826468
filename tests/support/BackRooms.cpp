/*
 * Helpers that open windows directly through their singletons or WindowMgr, then find nodes in
 * them by path and move their lists with a simulated finger. OpenResearchNode shows the usual
 * chain: settle, find the cell, ScrollTo, tap, settle again. ScrollTo repeats ScrollBy, which
 * makes one slow drag out of GameDriver's press, move and release.
 */
#include "support/BackRooms.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "framework/data/ProgressionRecords.h"
#include "monetisation/shop/ShopWindow.h"
#include "progression/managers/ManagerPositionWindow.h"
#include "progression/managers/ManagersWindow.h"
#include "progression/research/ResearchWindow.h"

namespace ham {

void OpenResearch(GameDriver& game, ResearchArea area) {
    ResearchWindow::Instance().OpenWindow(area, ResearchSkillType::None);
    game.Run(1);
}

Node* ResearchCell(int index) {
    return ResearchWindow::Instance().GetStepResearchCell(RefResearch::GetRef(index)->Step, index);
}

void OpenResearchNode(GameDriver& game, int index) {
    game.SettleWindows();
    const Node* icon = ResearchCell(index)->Find("Icon");
    ScrollTo(game, icon);
    game.Tap(icon);
    game.SettleWindows();
}

std::vector<Node*> PositionRows(const GameDriver& game) {
    std::vector<Node*> rows;
    game.Find<ManagerPositionWindow>("Root/bg/Box_Managers/list")->Visit([&](Node& node) {
        // A row is told from the other nodes below the list by its "Add" child; hidden rows are
        // left out.
        if (node.IsActiveInScene() && node.Find("Add")) rows.push_back(&node);
    });
    return rows;
}

Node* ManagerEntry(const GameDriver& game, std::string_view name) {
    for (Node* entry : game.Find<ManagersWindow>("Root/bg/Box_Managers/list")->Children()) {
        if (entry->IsActive() && game.Text(entry->Find("Name")) == name) return entry;
    }
    return nullptr;
}

void OpenWholeShop(GameDriver& game) {
    WindowMgr::OpenWindow<ShopWindow>();
    for (Node* group : game.Find<ShopWindow>("Root/Scroll/groups")->Children()) {
        group->SetActive(true);
    }
    game.Run(1);
}

void ScrollTo(GameDriver& game, const Node* node) {
    constexpr int kMostDrags = 12;
    const Node* list = node->GetAbove<ScrollView>()->GetNode();
    // Tests before each drag, so a node already in reach moves nothing. After twelve drags it
    // gives up without a failure; a GameDriver::Tap on the node then reports what stands in the
    // way.
    for (int i = 0; i < kMostDrags && !game.CanTap(node); ++i) {
        ScrollBy(game, list, game.PixelOf(node).y < game.PixelOf(list).y ? 0.4f : -0.4f);
    }
}

void ScrollBy(GameDriver& game, const Node* list, float share) {
    const Box box = UiSystem::Instance().ScreenBoxOf(*list);
    // Half the way, as the drag is centred on the list: a height of 1000 and a share of 0.4 give
    // 200, so the finger goes from 200 below the centre to 200 above it. A negative share turns
    // the direction round.
    const Vec2 half{0, box.Size().y * share / 2};
    game.Press(box.Center() - half);
    game.MoveTo(box.Center() - half * 0.8f);  // the drag takes hold here
    game.MoveTo(box.Center() + half);
    game.Run(0.4f);  // a finger that rests does not fling
    game.Release();
    game.Run(0.7f);
}

}  // namespace ham
