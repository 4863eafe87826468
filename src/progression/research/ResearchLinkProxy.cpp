#include "progression/research/ResearchLinkProxy.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

constexpr float kThickness = 10;

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Where the node lies once nothing is scaled: cells and their window pop while links are drawn.
Vec2 RestPosition(const Node* node) {
    Vec2 position{0};
    for (; node; node = node->Parent()) position += Vec2(node->LocalPosition());
    return position;
}

}  // namespace

HAM_COMPONENT(ResearchLinkProxy);

void ResearchLinkProxy::SetColor(Color color) {
    for (Image* image : GetNode()->GetAllBelow<Image>()) image->SetColor(color);
}

void ResearchLinkProxy::SetLink(const Node* outTr, const Node* enterTr, float offsetOut,
                                float offsetIn) {
    const Vec2 origin = RestPosition(GetNode());
    const Box from = Rect::BoxOf(outTr).Moved(RestPosition(outTr) - origin);
    const Box to = Rect::BoxOf(enterTr).Moved(RestPosition(enterTr) - origin);
    const bool isVertical = std::abs(from.Center().y - to.Center().y) > from.Size().y + kThickness;

    // From here on y runs along the link and x across it, whichever way it lies.
    const auto turned = [&](Vec2 v) { return isVertical ? v : Vec2{v.y, v.x}; };
    const auto place = [&](std::string_view name, Vec2 centre, Vec2 size) {
        Rect* piece = Util::GetChildControl<Rect>(GetNode(), name);
        if (!piece) return;
        piece->SetSize(turned(size));
        piece->SetAnchoredPosition(turned(centre));
    };

    const Vec2 apart = turned(from.Center() - to.Center());
    const Vec2 side{Sign(apart.x), Sign(apart.y)};
    const Vec2 out = turned(from.Center()) - side * Vec2{offsetOut, turned(from.Size()).y / 2};
    const Vec2 in = turned(to.Center()) - side * Vec2{offsetIn, -turned(to.Size()).y / 2};
    const Vec2 span = in - out;
    const Vec2 stem{kThickness, std::abs(span.y) / 2};
    place("out", out + Vec2{0, span.y / 4}, stem);
    place("in", in - Vec2{0, span.y / 4}, stem);

    // The middle piece is nudged by half its thickness, so that both corners come out square.
    const float nudge = (isVertical ? -kThickness : kThickness) / 2;
    place("line", out + span / 2.0f + nudge * Vec2{Sign(span.x), side.y},
          {std::abs(span.x), kThickness});
}

}  // namespace ham
