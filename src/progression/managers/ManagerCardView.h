#pragma once

#include "framework/ui/View.h"

namespace ham {

class ManagerCardInfo;

/// What a position and an entry of the card list both show of a manager: the rarity's colour, the
/// portrait, and the level with the copies gathered towards the next.
class ManagerCardView : public View {
protected:
    explicit ManagerCardView(Node* node) : View(node) {}

    void ShowCard(const ManagerCardInfo& card);
};

}  // namespace ham
