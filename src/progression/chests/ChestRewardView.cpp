/*
 * Draws one chest reward, choosing each picture by whether the reward has a card.
 */
#include "progression/chests/ChestRewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "progression/chests/ChestRewardData.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

// The background, frame and portrait have fixed paths. The other two are passed in because the
// reveal panel and the summary items nest them differently, as "Reward/imgIcon" and
// "bg/Reward/imgIcon".
ChestRewardView::ChestRewardView(Node* node, std::string_view iconPath, std::string_view countPath)
    : View(node),
      m_imgBG(Bind<Image>("bg")),
      m_imgFrame(Bind<Image>("iconBG")),
      m_imgIcon(Bind<Image>("iconBG/Icon")),
      m_imgReward(Bind<Image>(iconPath)),
      m_txtCount(Bind<Label>(countPath)) {}

void ChestRewardView::SetData(const ChestRewardData& reward) {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    const ManagerCardInfo* card = reward.Card();
    // Coins have no rarity, so they borrow the background colour of Common.
    const ManagerCardRarity rarity = card ? card->RefCard().Rarity : ManagerCardRarity::Common;
    m_imgBG->SetColor(cards.GetBGRarityColor(rarity));
    Util::SetSprite(m_imgFrame, card ? cards.GetRarityBG(rarity) : "charBg01", "UI/charIconBg");
    Util::SetSprite(m_imgIcon, card ? card->RefCard().IconStr : "money31", "UI/charIcon");
    Util::SetSprite(m_imgReward, card ? "cardIcon" : "Icon_gold");
    m_txtCount->SetText(card ? ToText(reward.RewardCount()) : ToolMgr::ACNum(reward.RewardCount()));
}

}  // namespace ham
