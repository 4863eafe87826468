#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace ham {

/// Fills the vertical ScrollView of its node with any number of entries, but keeps cells only for
/// those in view. The content's first child is the cell to copy.
class RecyclingList : public Component {
public:
    /// Gets a cell, and the number of the entry that it is to show, from 1.
    using Filler = std::function<void(Node* cell, int id)>;

    void SetFiller(Filler filler) { m_filler = std::move(filler); }
    /// Sets how many entries there are, and fills every cell in view afresh.
    void ShowList(int count);

private:
    static constexpr int kSpare = -1;

    struct Cell {
        Node* node;
        int index;
    };

    void Read(const Value& settings) override;
    /// Hands the cells of entries that have left the view to those that have entered it.
    void Recycle();
    void Show(int index);
    Node* Pattern() const;
    Vec2 Step() const;

    int m_columns = 1;
    Vec2 m_spacing{0};
    Margins m_padding;
    Filler m_filler;
    int m_count = 0;
    std::vector<Cell> m_cells;
};

}  // namespace ham
