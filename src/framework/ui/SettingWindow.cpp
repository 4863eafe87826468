/*
 * Shows the two switches and the language's name, and flips a switch on a click. The click
 * handlers negate the value held by SettingsMgr and then call RefreshSetting, which reads both
 * values back, so the window keeps no copy that could drift. The language text is written before
 * opening and again on each LangChange message.
 */
#include "framework/ui/SettingWindow.h"

#include "engine/ui/Label.h"
#include "framework/core/LanguageMgr.h"
#include "framework/core/SettingsMgr.h"

namespace ham {

HAM_COMPONENT(SettingWindow);

void SettingWindow::OnPreOpen() {
    RefreshSetting();
    RefreshLangeDesc();
}

void SettingWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &SettingWindow::OnCloseClick);
    OnClick("Root/bg/Set/sound", &SettingWindow::OnSoundClick);
    OnClick("Root/bg/Set/virate", &SettingWindow::OnVibrateClick);
    Listen(SendType::LangChange, &SettingWindow::RefreshLangeDesc);
}

// Each switch is a pair of nodes with opposite states, so both nodes are set on every refresh.
void SettingWindow::RefreshSetting() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    Bind("Root/bg/Set/sound/sound_on")->SetActive(settings.OpenSound());
    Bind("Root/bg/Set/sound/sound_off")->SetActive(!settings.OpenSound());
    Bind("Root/bg/Set/virate/virate_on")->SetActive(settings.OpenVibrate());
    Bind("Root/bg/Set/virate/virate_off")->SetActive(!settings.OpenVibrate());
}

void SettingWindow::RefreshLangeDesc() {
    Util::SetText(Bind<Label>("Root/bg/Language/Button/Text"),
                  LanguageMgr::Instance().GetLangDes());
}

void SettingWindow::OnSoundClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    RefreshSetting();
}

void SettingWindow::OnVibrateClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVibrate(!settings.OpenVibrate());
    RefreshSetting();
}

}  // namespace ham
