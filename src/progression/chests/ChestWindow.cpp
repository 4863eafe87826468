/*
 * Steps the player through an opened chest, with m_showCount deciding what the next tap does.
 * While it is below the number of rewards, a tap reveals and pays one; when equal, it shows the
 * summary; once above, it closes the window. The rewards themselves belong to ChestMgr, and this
 * window only holds a view of them. SetData must come before the window opens, since OnPreOpen
 * already counts them.
 */
#include "progression/chests/ChestWindow.h"

#include "engine/motion/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "framework/data/ProgressionRecords.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/chests/ChestMgr.h"

namespace ham {
namespace {

/// The shut chest has the middle of the screen; once open it makes room for what comes out.
constexpr Vec2 kShutPos{0, -20};
constexpr Vec2 kOpenPos{0, -350};
constexpr float kSinkTime = 0.25f;

}  // namespace

HAM_COMPONENT(ChestWindow);

void ChestWindow::SetData(const RefChest& refChest, std::span<ChestRewardData> rewards) {
    m_curRefChest = &refChest;
    m_rewardList = rewards;
    m_txtTitle->SetText(ChestName(refChest));
    Util::SetSprite(m_imgIcon, refChest.IconStr);
}

void ChestWindow::InitCtrl() {
    m_txtTitle = Bind<Label>("Root/Title/Text");
    m_stand = Bind<Rect>("Root/imgIcon");
    m_imgIcon = Bind<Image>("Root/imgIcon/Icon");
    m_anim = Bind<Animator>("Root/imgIcon/Icon");
    m_burst = Bind<SpriteBurst>("Root/Burst");
    m_tip = Bind("Root/imgIcon/tip");
    m_txtTip = Bind<Label>("Root/imgIcon/tip/Text");
    m_info.emplace(Bind("Root/Info"));
    m_panel = Bind("Root/panel");
    m_itemTemplate = Bind("Root/panel/item");
}

void ChestWindow::OnPreOpen() {
    m_showCount = 0;
    m_panel->SetActive(false);
    // Cards made for an earlier chest are kept for reuse, so they are hidden until ShowSummary
    // fills them again.
    for (ChestRewardView& view : m_viewList) view.GetNode()->SetActive(false);
    m_info->GetNode()->SetActive(false);
    m_tip->SetActive(true);
    m_stand->SetAnchoredPosition(kShutPos);
    m_anim->Restart();
    ShowHiddenCount();
}

void ChestWindow::InitMsg() {
    OnClick("Root/btnClose", &ChestWindow::OnTap);
}

void ChestWindow::OnPreClose() {
    // Rewards already revealed are marked paid and skipped, so closing early pays just the rest.
    ChestMgr::Instance().PayHiddenRewards();
}

// With three rewards, taps 1 to 3 reveal, tap 4 shows the summary and tap 5 closes. A lone reward
// jumps the count from 0 to 2, so its second tap closes.
void ChestWindow::OnTap() {
    if (m_revealing.IsRunning()) return;
    if (m_showCount > m_rewardList.size()) {
        CloseWindow();
        if (m_curRefChest->ChestRarity == ChestRarity::FreeMgr) {
            MyAdManager::Instance().ShowInterstitialAD();
        }
        return;
    }

    if (m_showCount == 0) LiftLid();
    if (m_showCount < m_rewardList.size()) {
        m_anim->SetTrigger("Click");
        m_burst->Play();
        m_revealing = StartRoutine(Work(), m_info->Reveal(&m_rewardList[m_showCount]));
    } else {
        ShowSummary();
    }
    // A lone reward needs no summary.
    m_showCount += m_rewardList.size() == 1 ? 2 : 1;
    ShowHiddenCount();
}

void ChestWindow::LiftLid() {
    const std::string opened = "Atlas/UI/" + m_curRefChest->IconStr + "_open";
    // Without an opened picture the chest keeps its shut one.
    if (const Sprite* sprite = SpriteLibrary::Instance().Find(opened)) m_imgIcon->SetSprite(sprite);
    m_stand->MoveTo(kOpenPos, kSinkTime).In(Work());
}

void ChestWindow::ShowSummary() {
    m_anim->SetTrigger("Stop");
    m_info->GetNode()->SetActive(false);
    m_tip->SetActive(false);
    m_panel->SetActive(true);
    // The pool only grows: after a chest of five, a chest of three makes no new cards and fills
    // the first three.
    while (m_viewList.size() < m_rewardList.size()) {
        m_viewList.emplace_back(Scene::Instance().Instantiate(*m_itemTemplate, m_panel),
                                "bg/Reward/imgIcon", "bg/Reward/Text");
    }
    for (size_t i = 0; i < m_rewardList.size(); ++i) {
        m_viewList[i].SetData(m_rewardList[i]);
        Util::SetExtensionActive(m_viewList[i].GetNode(), true);
    }
}

void ChestWindow::ShowHiddenCount() {
    // The count of taps can pass the number of rewards. Capping it keeps the unsigned subtraction
    // from wrapping: one reward and a count of 2 give 0.
    m_txtTip->SetText(ToText(m_rewardList.size() - std::min(m_showCount, m_rewardList.size())));
}

}  // namespace ham
