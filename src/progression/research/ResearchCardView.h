#pragma once

#include "framework/ui/View.h"

namespace ham {

class ResearchInfo;

/// A research node's tile, "ui/Research/Card": its picture and bonus, in the colour of its state.
class ResearchCardView : public View {
public:
    explicit ResearchCardView(Node* node) : View(node) {}

    void Show(const ResearchInfo& info);

    /// What is left of the node's time at that progress, as a clock.
    static std::string TimeLeftText(const ResearchInfo& info, float progress);
};

}  // namespace ham
