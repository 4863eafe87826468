/*
 * Brings one chest reward on screen and pays it while the player watches. Reveal draws the card as
 * it stands before the payment, pops it up, pays through ChestMgr, and then lets FillBar climb
 * from the old level to the new one. Coins have no card, so for them it ends with the payment.
 */
#include "progression/chests/ChestRevealPanel.h"

#include "engine/motion/Tween.h"
#include "progression/chests/ChestMgr.h"
#include "progression/managers/ManagerCardInfo.h"

namespace ham {
namespace {

constexpr float kPopTime = 0.5f;
/// For the whole length of the bar.
constexpr float kFillTime = 0.25f;

}  // namespace

Routine ChestRevealPanel::Reveal(ChestRewardData* reward) {
    Show(*reward);
    GetNode()->SetLocalScale(Vec3{0});
    GetNode()->SetActive(true);
    co_await Tween::Scale(GetNode(), Vec3{1}, kPopTime).SetEase(Ease::OutBack);

    const ManagerCardInfo* card = reward->Card();
    // Read before Pay, which may raise the level at once. FillBar needs the old value to know how
    // many levels to replay.
    const int lastLv = card ? card->Lv() : 0;
    ChestMgr::Instance().Pay(*reward);
    if (card) co_await FillBar(card, lastLv);
}

void ChestRevealPanel::Show(const ChestRewardData& reward) {
    const ManagerCardInfo* card = reward.Card();
    m_item.SetData(reward);
    Util::SetText(m_txtName, card ? card->RefCard().Name : "Cash");
    m_level->SetActive(card);
    m_slider->SetActive(card);
    if (!card) return;
    ShowLevel(card->Lv());
    ShowExp(*card);
    m_imgFill->SetFillAmount(card->GetExpProgress());
}

void ChestRevealPanel::ShowLevel(int level) {
    Util::SetTextFormat(m_txtLv, "Lv {0}", level);
}

void ChestRevealPanel::ShowExp(const ManagerCardInfo& card) {
    if (const RefManagerCardLv* next = card.NextRefLv()) {
        Util::SetTextFormat(m_txtExp, "{0}/{1}", card.Exp(), next->Exp);
    } else {
        Util::SetText(m_txtExp, "Max");
    }
}

Routine ChestRevealPanel::FillBar(const ManagerCardInfo* card, int lastLv) {
    ShowExp(*card);
    while (lastLv < card->Lv()) {
        // The time follows the distance left, so the speed stays even: from 0.6 full, the rest
        // takes 0.4 * 0.25 = 0.1 seconds.
        co_await m_imgFill->FillTo(1, (1 - m_imgFill->FillAmount()) * kFillTime);
        ShowLevel(++lastLv);
        m_levelBurst->Play();
        m_imgFill->SetFillAmount(0);
    }
    const float progress = card->GetExpProgress();
    // At the top level GetExpProgress gives 0, so the bar ends empty beside "Max".
    co_await m_imgFill->FillTo(progress, progress * kFillTime);
}

}  // namespace ham
