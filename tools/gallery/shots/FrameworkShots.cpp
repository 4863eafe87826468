/*
 * Photographs the loading screen, a toast, the settings in each supported language, the rating
 * window and two further game states. Apart from the loading shot, each starts after the tutorial
 * and runs 0.6 seconds once something has opened, so that it is in place for the picture.
 */
#include "framework/core/GameStateMgr.h"
#include "framework/core/LanguageMgr.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "framework/ui/RateWindow.h"
#include "framework/ui/SettingWindow.h"
#include "gallery/Gallery.h"

namespace ham {

HAM_SHOT(Loading) {
    // Loading is left in here because it is the subject; the game is advanced by five steps
    // instead of a run in seconds.
    GameDriver game{gallery.OnScreen({.skipLoading = false})};
    game.Step(5);
    gallery.Save("Loading");
}

HAM_SHOT(Toast) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    QJMsgTipWindow::ShowTip("Please wait AD count reset!");
    game.Run(0.6f);
    gallery.Save("Toast");
}

HAM_SHOT(Settings) {
    GameDriver game{gallery.OnScreen(AfterTutorial().With("OpenVibrate", 0))};
    WindowMgr::OpenWindow<SettingWindow>();
    game.Run(0.6f);
    gallery.Save("Settings");
}

HAM_SHOT(Languages) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    WindowMgr::OpenWindow<SettingWindow>();
    game.Run(0.6f);
    for (const LanguageMgr::Language& language : LanguageMgr::Supported()) {
        // The game is not run between the switch and the picture, so the shot counts on the open
        // window changing its texts at once.
        LanguageMgr::Instance().SetCurLang(language.id);
        gallery.Save("Language" + ToText(static_cast<int>(language.id)));
    }
}

HAM_SHOT(Rating) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    WindowMgr::OpenWindow<RateWindow>();
    game.Run(0.6f);
    gallery.Save("Rating");
}

// Both windows are empty: they show the plant without its bars.
HAM_SHOT(UnusedStates) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    for (const auto& [state, window] :
         {std::pair{GameState::Battle, "BattleWindow"}, {GameState::GameOver, "GameOverWindow"}}) {
        // Both states are entered in one game, so GameOver follows on from Battle.
        GameStateMgr::Instance().SwitchState(state);
        game.Run(0.6f);
        gallery.Save(window);
    }
}

}  // namespace ham
