#pragma once

#include <functional>

#include "framework/ui/View.h"

namespace ham {

class AutoAreaInfo;

/// The panel in the scene that sells the supply area: "ui/World/AreaLock".
class AutoAreaUI : public View {
public:
    /// `action` follows a press on the button.
    AutoAreaUI(Node* itemGO, AutoAreaInfo* areaInfo, std::function<void()> action);

    void InitMsg();
    void Refresh();
    /// The tutorial hides it whatever `isShow` says.
    void SetShow(bool isTeach, bool isShow) { GetNode()->SetActive(isShow && !isTeach); }

private:
    void OnUnlockClick();

    AutoAreaInfo* m_areaInfo;
    std::function<void()> m_action;
    Button* m_button;
    Image* m_buttonImage;
};

}  // namespace ham
