/*
 * Keeps a node's rectangle in step with its parent's. The size and the anchor point both derive
 * from a cached copy of the parent's box, so changes to the anchors, pivot, size or parent box go
 * through Reshape, which holds the anchored position and passes a changed box down to the Rects
 * below. Those do the same in turn, until a box comes out unchanged.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/UiElement.h"
#include "engine/ui/UiSettings.h"

namespace ham {

HAM_COMPONENT(Rect);

Box Rect::BoxOf(const Node* node) {
    const Rect* rect = node ? node->GetAbove<Rect>() : nullptr;
    return rect ? rect->LocalBox() : Box{kDesignSize * -0.5f, kDesignSize * 0.5f};
}

void Rect::Read(const Value& settings) {
    m_anchors = ReadAnchors(settings["anchor"], m_anchors);
    // The default pivot is the middle of the anchors, so they must be read first.
    m_pivot = ReadAlignment(settings["pivot"], m_anchors.Center());
    settings.Read("size", m_sizeDelta);
    settings.Read("width", m_sizeDelta.x);
    settings.Read("height", m_sizeDelta.y);
    settings.Read("free", m_free);

    Vec2 position = Vec2(GetNode()->LocalPosition()) + settings.Get("pos", Vec2(0));
    const Margins margins = ReadMargins(settings["margin"]);
    const Vec2 low{margins.left, margins.bottom};
    for (int axis = 0; axis < 2; ++axis) {
        if (m_anchors.Size()[axis] == 0) continue;
        // On a stretched axis the margins replace any size read above. With a parent 720 wide,
        // margins of 20 and 40 and a centred pivot, the delta is -60, the width 660 and the
        // position shifts by 20 - 30 = -10.
        m_sizeDelta[axis] = -margins.Total()[axis];
        position[axis] += low[axis] + m_sizeDelta[axis] * m_pivot[axis];
    }
    m_parentBox = BoxOf(GetNode()->Parent());
    SetAnchoredPosition(position);
}

void Rect::CopyState(const Component& original) {
    const auto& other = static_cast<const Rect&>(original);
    m_anchors = other.m_anchors;
    m_pivot = other.m_pivot;
    m_sizeDelta = other.m_sizeDelta;
    m_parentBox = other.m_parentBox;
    GetNode()->SetLocalPosition(other.GetNode()->LocalPosition());
}

template <class F>
void Rect::Reshape(F change) {
    // Taken before the change, since the anchor point depends on all that a change may touch.
    const Vec2 position = AnchoredPosition();
    const Box before = LocalBox();
    change();
    SetAnchoredPosition(position);
    if (LocalBox() == before) return;

    LeadChildren(*GetNode(), LocalBox());
    // The parent's elements are told too, as a layout there places this rectangle by its size.
    for (const Node* node : {GetNode(), GetNode()->Parent()}) {
        if (node) UiElement::ForEachOn(*node, [](UiElement& element) { element.OnResized(); });
    }
}

void Rect::LeadChildren(const Node& node, const Box& box) {
    for (const Node* child : node.Children()) {
        if (Rect* rect = child->Get<Rect>()) {
            rect->Follow(box);
        } else {
            // A node without a Rect passes the box on unaltered to those beneath it.
            LeadChildren(*child, box);
        }
    }
}

void Rect::Follow(const Box& parentBox) {
    if (parentBox != m_parentBox) Reshape([&] { m_parentBox = parentBox; });
}

void Rect::OnParentChanged(Keep keep) {
    const Vec3 position = GetNode()->LocalPosition();
    Follow(BoxOf(GetNode()->Parent()));
    // Follow shifts the node along with its anchor point; to stay put in the world it needs the
    // position it came in with.
    if (keep == Keep::World) GetNode()->SetLocalPosition(position);
}

void Rect::SetSize(Vec2 size) {
    Reshape([&] { m_sizeDelta = size - m_parentBox.Size() * m_anchors.Size(); });
}

void Rect::SetAnchoredPosition(Vec2 position) {
    GetNode()->SetLocalPosition({AnchorPoint() + position, GetNode()->LocalPosition().z});
}

Tween Rect::MoveTo(Vec2 anchoredPosition, float seconds) {
    return Tween::To(
        GetNode()->Life(), anchoredPosition, seconds, [this] { return AnchoredPosition(); },
        [this](Vec2 position) { SetAnchoredPosition(position); });
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] { m_anchors = {min, max}; });
}

void Rect::SetPivot(Vec2 pivot) {
    Reshape([&] { m_pivot = pivot; });
}

}  // namespace ham
