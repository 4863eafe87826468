/*
 * Arranges a node's children in a row, a column or a grid. Arrange picks the children that take
 * part and hands them to the concrete layout's Place, which measures them, gets the room from
 * InsideFor (which first resizes a group that fits) and sets each down through Put. Corners are
 * bottom left ones in the group's own space, with y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Rect.h"
#include "engine/ui/UiSettings.h"

namespace ham {
namespace {

constexpr Vec2 kTopLeft{0, 1};

/// The length of `count` cells with gaps between them.
float Span(int count, float cell, float gap) {
    // Three cells of 100 with gaps of 10 make 3 * 110 - 10 = 320. Without the test, no cells would
    // give -gap.
    return count > 0 ? float(count) * (cell + gap) - gap : 0;
}

}  // namespace

HAM_COMPONENT(RowLayout);
HAM_COMPONENT(ColumnLayout);
HAM_COMPONENT(GridLayout);

void LayoutGroup::Read(const Value& settings) {
    settings.Read("spacing", m_spacing);
    settings.Read("fit", m_fits);
    m_padding = ReadMargins(settings["padding"]);
    m_align = ReadAlignment(settings["align"], m_align);
}

void LayoutGroup::Arrange() {
    std::vector<Rect*> children;
    for (const Node* child : GetNode()->Children()) {
        Rect* rect = child->IsActive() ? child->Get<Rect>() : nullptr;
        // A child left out here takes no room, so the others close up.
        if (rect && !rect->IsFree()) children.push_back(rect);
    }
    Place(children);
}

Box LayoutGroup::Inside() const {
    const Box box = Rect::BoxOf(GetNode());
    return {box.min + Vec2(m_padding.left, m_padding.bottom),
            box.max - Vec2(m_padding.right, m_padding.top)};
}

Box LayoutGroup::InsideFor(int axis, float length) {
    if (Rect* rect = m_fits ? GetNode()->Get<Rect>() : nullptr) {
        Vec2 size = rect->Size();
        size[axis] = length + m_padding.Total()[axis];
        rect->SetSize(size);
    }
    // Read afresh, since a resize about the pivot moves the edges.
    return Inside();
}

void LayoutGroup::Put(Rect& child, Vec2 bottomLeft) {
    Box anchors = child.Anchors();
    Vec3 position = child.GetNode()->LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.Size()[axis] != 0) continue;
        anchors.min[axis] = anchors.max[axis] = kTopLeft[axis];
        position[axis] = bottomLeft[axis] - child.LocalBox().min[axis];
    }
    // SetAnchors moves the node to keep its anchored position, so the position worked out above
    // must be set after it.
    child.SetAnchors(anchors.min, anchors.max);
    child.GetNode()->SetLocalPosition(position);
}

void LineLayout::Place(const std::vector<Rect*>& children) {
    const float gap = Spacing()[m_axis];
    // Starting at -gap cancels the gap after the last child: 100 and 60 with a gap of 10 give 170.
    float length = children.empty() ? 0 : -gap;
    for (const Rect* child : children) length += child->Size()[m_axis] + gap;

    const Box inside = InsideFor(m_axis, length);
    const float start = inside.At(Align())[m_axis] - length * Align()[m_axis];
    float before = 0;
    for (Rect* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = inside.At(Align()) - size * Align();
        // A row runs with its axis, a column against it.
        corner[m_axis] = start + (m_axis == 0 ? before : length - before - size.y);
        Put(*child, corner);
        before += size[m_axis] + gap;
    }
}

void GridLayout::Read(const Value& settings) {
    LayoutGroup::Read(settings);
    settings.Read("cell", m_cellSize);
    settings.Read("columns", m_columns);
}

void GridLayout::Place(const std::vector<Rect*>& children) {
    const Vec2 step = glm::max(m_cellSize + Spacing(), Vec2(1));
    const int count = int(children.size());
    // The extra gap makes n cells fill n whole steps: a width of 320 with cells of 100 and gaps of
    // 10 gives 330.5 / 110, so 3 columns. The half unit absorbs rounding.
    const int room = int((Inside().Size().x + Spacing().x + 0.5f) / step.x);
    const int columns = m_columns > 0 ? m_columns : std::max(room, 1);
    const float height = Span((count + columns - 1) / columns, m_cellSize.y, Spacing().y);
    const Vec2 origin = InsideFor(1, height).At(Align());

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float width =
            Span(std::min(columns, count - row * columns), m_cellSize.x, Spacing().x);
        // The width is this row's own, which is what aligns a short last row; the drop to the row
        // comes from -row below.
        const Vec2 first = origin + Vec2(0, height - m_cellSize.y) - Vec2(width, height) * Align();
        Rect& child = *children[size_t(i)];
        // Sized first, because Put reads the child's box.
        child.SetSize(m_cellSize);
        Put(child, first + Vec2(i % columns, -row) * step);
    }
}

}  // namespace ham
