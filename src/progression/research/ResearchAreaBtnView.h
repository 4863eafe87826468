#pragma once

#include <functional>

#include "framework/data/DesignEnums.h"
#include "framework/ui/View.h"

namespace ham {

/// The tab of one research tree.
class ResearchAreaBtnView : public View {
public:
    ResearchAreaBtnView(Node* node, ResearchArea area, std::function<void()> onClick);

    void Refresh(ResearchArea shownArea);

private:
    ResearchArea m_area;
};

}  // namespace ham
