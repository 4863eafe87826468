#pragma once

#include "progression/managers/ManagerCardView.h"

namespace ham {

/// One entry of the card list, with the button that hires the manager or frees their position.
class ManagerView : public ManagerCardView {
public:
    explicit ManagerView(Node* node);

    const ManagerCardInfo& CardInfo() const { return *m_cardInfo; }
    void SetData(const ManagerCardInfo& card);

    Node* HireButton() const { return Bind("Btn_Hire"); }

private:
    void Refresh();
    void RefreshSkill();
    void OnBtnClick();

    const ManagerCardInfo* m_cardInfo = nullptr;
};

}  // namespace ham
