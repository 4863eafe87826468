/*
 * Two windows with no behaviour beyond that of their base.
 */
#include "framework/ui/EmptyWindows.h"

namespace ham {

HAM_COMPONENT(BattleWindow);
HAM_COMPONENT(GameOverWindow);

}  // namespace ham
