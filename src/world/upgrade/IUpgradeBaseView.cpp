/*
 * Draws one upgrade row and handles its two ways of gaining a level, by coins or by an ad. SetData
 * redraws everything and decides whether the ad button may replace the normal one. A click raises
 * the level but doesn't redraw the row; that happens when the sheet calls SetData again.
 */
#include "world/upgrade/IUpgradeBaseView.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteBurst.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/AdOffer.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/upgrade/BaseUpgradeData.h"

namespace ham {
namespace {

struct ButtonColors {
    const char* face;
    const char* shadow;
};

constexpr ButtonColors kReady{"#00B2FF", "#0067C0"};
constexpr ButtonColors kLocked{"#CBCBCB", "#A9A9A9"};

/// The levels to buy before one is offered for an ad.
constexpr int kFreeUpgradeCount = 1;
/// Keeps a finger that is still tapping from starting an ad.
constexpr float kFreeDelay = 1;
constexpr float kPunchTime = 0.1f;

}  // namespace

IUpgradeBaseView::IUpgradeBaseView(Node* itemGO, std::function<void()> windowUpgrade)
    : View(itemGO),
      m_windowUpgrade(std::move(windowUpgrade)),
      m_fill(Bind<Image>("Star/Image")),
      m_btnUpgrade(Bind<Image>("Btn_upgrade")),
      m_price(Bind<Label>("Btn_upgrade/Text")),
      m_btnFree(Bind("Btn_free")),
      m_freeOffer(std::make_unique<AdOffer>()) {
    OnClick("Btn_upgrade", &IUpgradeBaseView::OnUpgradeClick);
    OnClick("Btn_free", &IUpgradeBaseView::OnFreeClick);
}

IUpgradeBaseView::~IUpgradeBaseView() = default;

void IUpgradeBaseView::SetData(BaseUpgradeData* data, bool open) {
    m_data = data;
    // On a refresh m_lv still holds the level last drawn, so a difference means that the level has
    // changed and the icon bounces. It may be overwritten only after this test.
    if (open) {
        m_curUpgradeCount = 0;
        SetIcon();
    } else if (m_lv != data->Level()) {
        ToolMgr::LocalActiveAnim(Bind("Frame/Icon"), Vec3{1}, kPunchTime);
    }
    m_lv = data->Level();
    RefreshInfo();
    RefreshBtn();
    RefreshFreeOffer();
    Util::SetExtensionActive(GetNode(), true);
}

void IUpgradeBaseView::ClearData() {
    m_data = nullptr;
    // A countdown left running would later show the ad button for a row that has no item.
    m_delayFree.Stop();
    GetNode()->SetActive(false);
}

void IUpgradeBaseView::SetDes() {
    Util::SetTextFormat(Bind<Label>("txtDes"), m_data->GetDes(), m_data->GetValueDesc());
}

void IUpgradeBaseView::SetIcon() {
    // Supply area icons come from one common set; the others belong to their world, so world 2
    // reads from "UI/World_2".
    const bool sharedByWorlds = m_data->upgradeType() == UpgradeType::AutoArea;
    Util::SetSprite(Bind<Image>("Frame/Icon"), m_data->GetIconStr(),
                    sharedByWorlds ? "UI" : fmt::format("UI/World_{}", m_data->WorldID()));
}

void IUpgradeBaseView::RefreshInfo() {
    const int max = m_data->GetMaxLevel();
    Util::SetTextFormat(Bind<Label>("txtLv"), "Level: {0}/{1}", m_lv, max);
    SetDes();
    m_fill->SetFillAmount(static_cast<float>(m_lv) / static_cast<float>(std::max(max, 1)));
    ShowStar(m_lv, max);
}

void IUpgradeBaseView::ShowStar(int lv, int max) {
    const Node* stars = m_fill->GetNode();
    const int shown = std::min(stars->ChildCount(), max);
    // Each star stands for an equal step of levels. With 5 stars and a maximum of 50, a step is 10
    // and level 27 fills 2 stars; with a maximum of 3, only 3 stars show, one per level. Since
    // shown never exceeds max, the step is at least 1, and a maximum of 0 skips the division.
    const int filled = shown > 0 ? lv / (max / shown) : 0;
    for (int i = 0; i < stars->ChildCount(); ++i) {
        stars->Child(i)->SetActive(i < shown);
        Util::SetExtensionActive(stars->Child(i)->Child(0), i < filled);
    }
}

void IUpgradeBaseView::RefreshBtn() {
    const ButtonColors& colors = m_data->CanUpgrade() ? kReady : kLocked;
    m_btnUpgrade->SetColor(ToolMgr::HexToColor(colors.face));
    m_btnUpgrade->SetShadowColor(ToolMgr::HexToColor(colors.shadow));
    Bind("Btn_upgrade/Icon")->SetActive(!m_data->IsMax());
    if (m_data->IsMax()) {
        Util::SetText(m_price, "Max");
    } else {
        Util::SetTextFormat(m_price, "{0}", ToolMgr::ACNum(m_data->GetCost()));
    }
}

void IUpgradeBaseView::RefreshFreeOffer() {
    // IsMax is tested as well because CanUpgrade is also false for a full item, which has no level
    // left to give.
    const bool freeUpgrade = m_curUpgradeCount >= kFreeUpgradeCount && m_data->CanFreeUpgrade() &&
                             !m_data->CanUpgrade() && !m_data->IsMax() &&
                             MyAdManager::Instance().IsRewardADReady();
    if (!freeUpgrade) {
        m_delayFree.Stop();
        ShowFreeButton(false);
    } else if (!m_btnFree->IsActive() && !m_delayFree.IsRunning()) {
        // This runs at every refresh, so a countdown under way is left alone; restarting it would
        // push the button back by the full delay each time.
        m_delayFree = StartRoutine(Work(), DelayFree());
    }
}

// Tests nothing after the wait. It relies on RefreshFreeOffer or ClearData to stop it if the offer
// lapses meanwhile.
Routine IUpgradeBaseView::DelayFree() {
    co_await Seconds(kFreeDelay);
    ShowFreeButton(true);
}

void IUpgradeBaseView::ShowFreeButton(bool show) {
    if (show) m_freeOffer->Open();
    GetUpgradeTR()->SetActive(!show);
    Util::SetExtensionActive(m_btnFree, show);
}

void IUpgradeBaseView::OnUpgradeClick() {
    if (!m_data || !m_data->CanUpgrade()) return;
    // Counted before the purchase, because a refresh set off by the purchase reads the count to
    // decide on the ad offer. Purchases during the base tutorial don't count towards one.
    if (!TutorialMgr::Instance().InBaseTutorial()) ++m_curUpgradeCount;
    ToolMgr::LocalActiveAnim(GetUpgradeTR(), Vec3{1}, kPunchTime);
    Bind<SpriteBurst>("Btn_upgrade/Effect_Cash")->Play();
    // Comes before TryUpgrade so that the sheet can still see, through IsTutorial, whether the
    // tutorial was handing out this level.
    m_windowUpgrade();
    // A level handed out by the tutorial goes through as free, so no coins are taken.
    m_data->TryUpgrade(m_data->IsTutorial());
}

void IUpgradeBaseView::OnFreeClick() {
    // By the time the ad has ended, the row may show another item.
    m_freeOffer->Watch(AdType::FreeUpgrade, [this, data = m_data] { SuccessAD(data); });
}

void IUpgradeBaseView::SuccessAD(BaseUpgradeData* data) {
    // Another level must be bought before the next ad is offered.
    m_curUpgradeCount = 0;
    data->TryUpgrade(true);
}

}  // namespace ham
