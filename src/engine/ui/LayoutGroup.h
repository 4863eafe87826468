#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/UiElement.h"

namespace ham {

class Rect;

/// Places the shown children that have a Rect, and can size its own rectangle to hold them. It
/// anchors them at its top left, and runs only after something has changed. While it is disabled
/// everything stays where it is.
class LayoutGroup : public UiElement {
public:
    Vec2 Spacing() const { return m_spacing; }
    const Margins& Padding() const { return m_padding; }

protected:
    LayoutGroup(Vec2 align) : m_align(align) {}

    void Read(const Value& settings) override;

    Vec2 Align() const { return m_align; }
    /// The room inside the padding.
    Box Inside() const;
    /// The same, after growing or shrinking along `axis` to `length` when the group fits.
    Box InsideFor(int axis, float length);
    /// Along an axis on which the child stretches, it stays as it is.
    static void Put(Rect& child, Vec2 bottomLeft);

private:
    virtual void Place(const std::vector<Rect*>& children) = 0;

    void OnEnable() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }
    void Arrange() override;

    Vec2 m_spacing{0};
    Margins m_padding;
    Vec2 m_align;
    bool m_fits = false;
};

/// Children in one line, each with its own size.
class LineLayout : public LayoutGroup {
protected:
    LineLayout(int axis, Vec2 align) : LayoutGroup(align), m_axis(axis) {}

private:
    void Place(const std::vector<Rect*>& children) override;

    int m_axis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0, {0.5f, 0.5f}) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, {0.5f, 1}) {}
};

/// Children of one size, in rows from the top. A short last row follows the alignment.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    Vec2 CellSize() const { return m_cellSize; }

private:
    void Read(const Value& settings) override;
    void Place(const std::vector<Rect*>& children) override;

    Vec2 m_cellSize{100};
    /// 0 for as many as there is room for.
    int m_columns = 0;
};

}  // namespace ham
