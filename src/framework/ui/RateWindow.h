#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// Asks whether the player would rate the game.
class RateWindow : public BaseWindowWrapper<RateWindow> {
private:
    void InitMsg() override;
    void OnYesClick();
};

}  // namespace ham
