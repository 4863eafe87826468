/*
 * Fills a research tile from a node's table row and its current state, without changing the node.
 * The state is read as it stands, so whoever changes a node has to call Show() again.
 */
#include "progression/research/ResearchCardView.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/research/ResearchGroup.h"

namespace ham {
namespace {

struct Paint {
    std::string_view face;
    std::string_view shadow;
};

// CanUnlock, Researching and ResearchComplete share the last pair.
Paint PaintOf(ResearchState state) {
    if (state == ResearchState::Lock) return {"#BFBFBF", "#999999"};
    if (state == ResearchState::Unlock) return {"#52DA00", "#00B400"};
    return {"#FFD500", "#FFA400"};
}

}  // namespace

void ResearchCardView::Show(const ResearchInfo& info) {
    const RefResearch& ref = info.Ref();
    Util::SetText(Bind<Label>("Icon/Top/Text"), ref.Title);
    Util::SetTextFormat(Bind<Label>("Icon/Buttom/Text"), ref.Title2, ref.Profit);

    Image* icon = Bind<Image>("Icon");
    const int worldID = info.AreaGroup().Group().WorldID();
    Util::SetSprite(icon, ref.IconStr, fmt::format("UI/World_{}/Study", worldID));
    // Lock and CanUnlock both grey the picture, so only the tile's paint tells them apart.
    icon->SetGrey(!info.IsStarted() && !info.IsUnlock());

    const Paint paint = PaintOf(info.State());
    Image* bg = Bind<Image>("bg");
    bg->SetColor(ToolMgr::HexToColor(paint.face));
    bg->SetShadowColor(ToolMgr::HexToColor(paint.shadow));
}

// Progress is a float share, so the product can miss a whole second and is rounded: 0.25 of 600
// seconds leaves 450, shown as 00:07:30.
std::string ResearchCardView::TimeLeftText(const ResearchInfo& info, float progress) {
    return SpanText(std::round((1.0 - progress) * info.GetNeedTime()), "hh:mm:ss");
}

}  // namespace ham
