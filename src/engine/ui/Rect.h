#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// The interface is laid out for a screen of this many units; a real one is wider or taller.
inline constexpr Vec2 kDesignSize{720, 1280};

/// A node's rectangle, anchored in its parent's. The node's local position is where the pivot
/// lies, so moving the node moves the rectangle. A node without one shares its parent's.
class Rect : public Component {
public:
    static constexpr uint8_t kFamily = kRectFamily;

    Rect() { JoinFamily(kFamily); }

    /// The rectangle that applies to a node, whether it has a Rect or not.
    static Box BoxOf(const Node* node);

    /// In the node's own space.
    Box LocalBox() const { return {-m_pivot * Size(), (1.0f - m_pivot) * Size()}; }
    Vec3 WorldCenter() const { return GetNode()->ToWorld({LocalBox().Center(), 0}); }

    Vec2 Size() const { return m_sizeDelta + m_parentBox.Size() * m_anchors.Size(); }
    /// Resizes about the pivot.
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    void SetWidth(float width) { SetSize({width, Height()}); }
    float Height() const { return Size().y; }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// From the anchors to the pivot, y up.
    Vec2 AnchoredPosition() const { return Vec2(GetNode()->LocalPosition()) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);
    Tween MoveTo(Vec2 anchoredPosition, float seconds);

    /// In fractions of the parent. Where they lie apart, the rectangle stretches with it.
    const Box& Anchors() const { return m_anchors; }
    /// This and SetPivot keep the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// Whether its parent's layout leaves it alone.
    bool IsFree() const { return m_free; }

private:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;
    void OnEnable() override { Follow(BoxOf(GetNode()->Parent())); }
    void OnParentChanged(Keep keep) override;

    Vec2 AnchorPoint() const { return m_parentBox.At(m_anchors.At(m_pivot)); }
    void Follow(const Box& parentBox);
    /// Makes a change, keeps the anchored position, and tells whoever depends on the rectangle.
    template <class F>
    void Reshape(F change);
    static void LeadChildren(const Node& node, const Box& box);

    Box m_anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 m_pivot{0.5f};
    /// The size beyond what the anchors span.
    Vec2 m_sizeDelta{100};
    Box m_parentBox;
    bool m_free = false;
};

}  // namespace ham
