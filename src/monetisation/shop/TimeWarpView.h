#pragma once

#include "monetisation/shop/GroupItemView.h"

namespace ham {

/// Sells a stretch of the current world's income, paid at once.
class TimeWarpView : public GroupItemView {
public:
    explicit TimeWarpView(Node* node) : GroupItemView(node) {}

private:
    void Refresh() override;
    void Buy() override;

    /// The coins on show, which are the coins paid.
    double m_income = 0;
};

}  // namespace ham
