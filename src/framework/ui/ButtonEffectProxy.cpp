/*
 * Hooks up the click sound once, at creation; a node without a Button simply gets none.
 */
#include "framework/ui/ButtonEffectProxy.h"

#include "engine/ui/Button.h"

namespace ham {

HAM_COMPONENT(ButtonEffectProxy);

void ButtonEffectProxy::OnCreate() {
    if (Button* button = GetNode()->Get<Button>()) {
        button->Clicked().Add(this, [this] { SettingsMgr::Instance().PlaySound(m_soundType); });
    }
}

}  // namespace ham
