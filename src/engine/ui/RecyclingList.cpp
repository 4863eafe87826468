/*
 * Shows a long list with a few cells that are reused as it scrolls. ShowList sizes the content for
 * all entries and marks the cells spare; Recycle, run then and on each Scrolled signal, works out
 * which entries are in view and has Show place and fill a cell for those that lack one. The
 * pattern is looked up anew each time, so it must stay the content's first child and keep its
 * Rect.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSettings.h"

namespace ham {

HAM_COMPONENT(RecyclingList);

void RecyclingList::Read(const Value& settings) {
    m_columns = std::max(settings.Get("columns", 1), 1);
    settings.Read("spacing", m_spacing);
    m_padding = ReadMargins(settings["padding"]);
}

Node* RecyclingList::Pattern() const {
    const auto* view = GetNode()->Get<ScrollView>();
    Node* pattern = view && view->Content() ? view->Content()->GetNode()->Child(0) : nullptr;
    return pattern && pattern->Get<Rect>() ? pattern : nullptr;
}

Vec2 RecyclingList::Step() const {
    return glm::max(Pattern()->Get<Rect>()->Size() + m_spacing, Vec2(1));
}

void RecyclingList::ShowList(int count) {
    if (!Pattern()) return Log::Error("{} has no cell to copy", GetNode()->FullPath());
    Pattern()->SetActive(false);
    m_count = std::max(count, 0);

    auto* view = GetNode()->Get<ScrollView>();
    view->Scrolled().Add(this, &RecyclingList::Recycle);
    // Rounds up: 10 entries in 3 columns give 12 / 3 = 4 rows.
    const int rows = (m_count + m_columns - 1) / m_columns;
    view->Content()->SetHeight(float(rows) * Step().y - m_spacing.y + m_padding.Total().y);
    // Range depends on the height just set, so a shorter list pulls the offset back here.
    view->SetOffset(std::clamp(view->Offset(), 0.0f, view->Range()));

    // With no cell holding an entry, Recycle fills all those in view again, even where the index
    // is the same.
    for (Cell& cell : m_cells) cell.index = kSpare;
    Recycle();
}

void RecyclingList::Recycle() {
    const float top = GetNode()->Get<ScrollView>()->Offset() - m_padding.top;
    const float bottom = top + Rect::BoxOf(GetNode()).Size().y;
    // With rows 110 apart, 2 columns, a top of 230 and a bottom of 830, first is 2 * 2 = 4 and end
    // is 8 * 2 = 16, so rows partly in view count too.
    const int first = std::max(int(std::floor(top / Step().y)) * m_columns, 0);
    const int end = std::min(int(std::ceil(bottom / Step().y)) * m_columns, m_count);

    for (Cell& cell : m_cells) {
        if (cell.index < first || cell.index >= end) cell.index = kSpare;
    }
    for (int index = first; index < end; ++index) {
        if (std::ranges::count(m_cells, index, &Cell::index) == 0) Show(index);
    }
    // Hidden last, so that a cell reused above is not switched off and on again.
    for (const Cell& cell : m_cells) {
        if (cell.index == kSpare) cell.node->SetActive(false);
    }
}

void RecyclingList::Show(int index) {
    auto cell = std::ranges::find(m_cells, kSpare, &Cell::index);
    if (cell == m_cells.end()) {
        Node* copy = Scene::Instance().Instantiate(*Pattern(), Pattern()->Parent());
        cell = m_cells.insert(cell, {copy, kSpare});
    }
    cell->index = index;

    Node* node = cell->node;
    const Rect& rect = *node->Get<Rect>();
    const Box content = Rect::BoxOf(node->Parent());
    const int row = index / m_columns;
    // Counted from the middle: three columns lie at -1, 0 and 1 steps.
    const float column = float(index % m_columns) - float(m_columns - 1) / 2;
    const Vec2 topMiddle{content.Center().x + column * Step().x,
                         content.max.y - m_padding.top - float(row) * Step().y};
    node->SetLocalPosition({topMiddle - rect.LocalBox().At({0.5f, 1}), 0});
    node->SetActive(true);
    if (m_filler) m_filler(node, index + 1);
}

}  // namespace ham
