#pragma once

#include "progression/managers/ManagerCardView.h"

namespace ham {

class ManagerPosInfo;

/// One position, with its manager or an invitation to hire one.
class ManagerPanelView : public ManagerCardView {
public:
    explicit ManagerPanelView(Node* node);

    const ManagerPosInfo& PosInfo() const { return *m_posInfo; }
    void SetData(ManagerPosInfo& posInfo);

private:
    void RefreshMgr();
    void ShowSkills(const ManagerCardInfo& card);
    void OnRowClick();

    ManagerPosInfo* m_posInfo = nullptr;
};

}  // namespace ham
