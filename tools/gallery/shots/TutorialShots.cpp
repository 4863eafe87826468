#include "gallery/Gallery.h"
#include "progression/tutorial/GuideWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/TutorialPlayer.h"

namespace ham {

/// A picture whenever the step, the hint or the finger has changed.
HAM_SHOT(Tutorial) {
    GameDriver game{gallery.OnScreen()};
    TutorialPlayer player{game};
    const auto view = [&] {
        return std::tuple{TutorialMgr::Instance().baseTutorialState(), player.Finger(),
                          player.Finger() ? player.Finger()->Parent() : nullptr,
                          player.Hint() ? game.Text(player.Hint()->Find("txtDes")) : ""};
    };
    int count = 0;
    decltype(view()) saved;
    const auto photograph = [&] {
        if (view() == saved) return;
        game.Run(1);
        saved = view();
        gallery.Save(fmt::format("Tutorial{:02}{}", ++count, ToText(std::get<0>(saved))));
    };
    if (!player.Play(240, photograph)) ReportFailure("The tutorial never ended");
    photograph();
}

}  // namespace ham
