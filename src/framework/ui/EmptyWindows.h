#pragma once

#include "framework/ui/BaseWindow.h"

// The screens of the two game states that nothing enters.
namespace ham {

class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};

}  // namespace ham
