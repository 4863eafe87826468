#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Routine.h"
#include "framework/ui/View.h"

namespace ham {

class AdOffer;
class BaseUpgradeData;

/// One row of an upgrade window. When a purchase has left the next level out of reach, its button
/// gives way to an offer of that level for an ad.
class IUpgradeBaseView : public View {
public:
    /// `windowUpgrade` is called just before each purchase.
    IUpgradeBaseView(Node* itemGO, std::function<void()> windowUpgrade);
    ~IUpgradeBaseView() override;

    /// `open` starts a new showing, in which nothing has been bought yet.
    void SetData(BaseUpgradeData* data, bool open);
    void ClearData();

    /// Null while the row is spare.
    const BaseUpgradeData* Data() const { return m_data; }
    Node* GetUpgradeTR() const { return Bind("Btn_upgrade"); }

private:
    void SetDes();
    void SetIcon();
    void RefreshInfo();
    void ShowStar(int lv, int max);
    void RefreshBtn();
    void RefreshFreeOffer();
    Routine DelayFree();
    void ShowFreeButton(bool show);

    void OnUpgradeClick();
    void OnFreeClick();
    void SuccessAD(BaseUpgradeData* data);

    std::function<void()> m_windowUpgrade;
    Image* m_fill;
    Image* m_btnUpgrade;
    Label* m_price;
    Node* m_btnFree;

    BaseUpgradeData* m_data = nullptr;
    /// The level that is drawn.
    int m_lv = 0;
    /// Levels bought since the window opened, or since the last free one.
    int m_curUpgradeCount = 0;
    RoutineHandle m_delayFree;
    std::unique_ptr<AdOffer> m_freeOffer;
};

}  // namespace ham
