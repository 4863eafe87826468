#pragma once

#include "framework/ui/View.h"

namespace ham {

class ChestRewardData;

/// The picture and the amount of one thing in a chest.
class ChestRewardView : public View {
public:
    /// The paths lead to the small icon and the label of the amount.
    ChestRewardView(Node* node, std::string_view iconPath, std::string_view countPath);

    void SetData(const ChestRewardData& reward);

private:
    Image* m_imgBG;
    Image* m_imgFrame;
    Image* m_imgIcon;
    Image* m_imgReward;
    Label* m_txtCount;
};

}  // namespace ham
