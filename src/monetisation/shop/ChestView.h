#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "monetisation/shop/GroupItemView.h"

namespace ham {

class ChestInfo;

/// The shop's card for one kind of chest. It sells one while the player holds none, and otherwise
/// offers to open one.
class ChestView : public GroupItemView {
public:
    explicit ChestView(Node* node);

    void SetData(ChestInfo* chestInfo);
    bool IsFree() const;
    /// The free chest's countdown to midnight, shown once the day's allowance is spent.
    void RefreshTime();

private:
    void OnClick() override;
    void OnOpenClick();
    void Refresh() override;

    ChestInfo* m_chestInfo = nullptr;
    Button* m_btnOpen = Bind<Button>("BG/btnOpen");
    Image* m_imgBtnIcon = Bind<Image>("BG/btnBuy/layout/Image");
    Node* m_timeLock = Bind("BG/TimeLock");
    Label* m_txtLockTime = Bind<Label>("BG/TimeLock/txtTime");
    Label* m_txtCash = Bind<Label>("BG/cash/Image/Text");
    Label* m_txtCard = Bind<Label>("BG/card/Image/Text");
};

}  // namespace ham
