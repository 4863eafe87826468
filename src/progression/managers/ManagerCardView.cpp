/*
 * Fills the widgets common to both kinds of manager entry from the card and its rarity row,
 * looking each up by its path under the view's node. It keeps nothing, so it must be called again
 * whenever the card changes.
 */
#include "progression/managers/ManagerCardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {

void ManagerCardView::ShowCard(const ManagerCardInfo& card) {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    const RefManagerCard& ref = card.RefCard();
    Bind<Image>("bg")->SetColor(cards.GetBGRarityColor(ref.Rarity));
    Util::SetSprite(Bind<Image>("ManagerIcon"), cards.GetRarityBG(ref.Rarity), "UI/charIconBg");
    Util::SetSprite(Bind<Image>("ManagerIcon/Icon"), ref.IconStr, "UI/charIcon");

    Bind<Image>("Slider/imgFill")->SetFillAmount(card.GetExpProgress());
    Util::SetTextFormat(Bind<Label>("Slider/Lv/Text"), "Lv{0}", card.Lv());
    // Null at the last level, where there is no requirement to show and "Max" replaces a text such
    // as "3/10".
    const RefManagerCardLv* next = card.NextRefLv();
    Bind<Label>("Slider/Text")->SetText(next ? fmt::format("{}/{}", card.Exp(), next->Exp) : "Max");
}

}  // namespace ham
