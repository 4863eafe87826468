#pragma once

#include "progression/research/ResearchCardView.h"

namespace ham {

/// One cell of the tree: a node's tile with its padlock, badge and timer.
class ResearchInfoView : public ResearchCardView {
public:
    explicit ResearchInfoView(Node* node);

    /// Null while the cell is spare.
    ResearchInfo* Info() const { return m_info; }
    void SetData(ResearchInfo& info);
    void ClearData();

    void Refresh();
    void RefreshTime();

private:
    void OnIconClick();

    ResearchInfo* m_info = nullptr;
};

}  // namespace ham
