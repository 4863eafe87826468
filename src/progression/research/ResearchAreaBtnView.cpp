/*
 * Paints a tab in one of two mirrored colour pairs, blue on white for the tree on view and white
 * on blue otherwise. The constructor only wires the click, so Refresh() has to run before the
 * colours mean anything.
 */
#include "progression/research/ResearchAreaBtnView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"

namespace ham {
namespace {

constexpr auto kTabColor = "#0065F2";

}  // namespace

ResearchAreaBtnView::ResearchAreaBtnView(Node* node, ResearchArea area,
                                         std::function<void()> onClick)
    : View(node), m_area(area) {
    OnClick(Util::AddMissingComponent<Button>(node), std::move(onClick));
}

void ResearchAreaBtnView::Refresh(ResearchArea shownArea) {
    const Color blue = ToolMgr::HexToColor(kTabColor);
    const bool isSelected = shownArea == m_area;
    Util::AddMissingComponent<Image>(GetNode())->SetColor(isSelected ? kWhite : blue);
    Bind<Label>("Text")->SetColor(isSelected ? blue : kWhite);
}

}  // namespace ham
