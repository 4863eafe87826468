#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// The sound and vibration switches, and the name of the language.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
private:
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshSetting();
    void RefreshLangeDesc();
    void OnSoundClick();
    void OnVibrateClick();
};

}  // namespace ham
