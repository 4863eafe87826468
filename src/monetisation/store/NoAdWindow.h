#pragma once

#include <deque>

#include "framework/ui/BaseWindow.h"
#include "monetisation/store/NoAdLimitView.h"

namespace ham {

/// The offers of some days without ads, as many as the template has entries for.
class NoAdWindow : public BaseWindowWrapper<NoAdWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    std::deque<NoAdLimitView> m_viewList;
};

}  // namespace ham
