#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteBurst.h"
#include "progression/chests/ChestRewardView.h"

namespace ham {

class ManagerCardInfo;

/// The large card that rises out of an opened chest.
class ChestRevealPanel : public View {
public:
    explicit ChestRevealPanel(Node* node) : View(node) {}

    /// Pops the reward up, pays it, and fills a manager's bar level by level.
    Routine Reveal(ChestRewardData* reward);

private:
    void Show(const ChestRewardData& reward);
    void ShowLevel(int level);
    void ShowExp(const ManagerCardInfo& card);
    Routine FillBar(const ManagerCardInfo* card, int lastLv);

    ChestRewardView m_item{Bind("item"), "Reward/imgIcon", "Reward/txtCount"};
    Label* m_txtName = Bind<Label>("item/txtName");
    Node* m_level = Bind("item/Lv");
    Label* m_txtLv = Bind<Label>("item/Lv/txtLv");
    SpriteBurst* m_levelBurst = Bind<SpriteBurst>("item/Lv/Burst");
    Node* m_slider = Bind("item/Slider");
    Image* m_imgFill = Bind<Image>("item/Slider/imgFill");
    Label* m_txtExp = Bind<Label>("item/Slider/txtExp");
};

}  // namespace ham
