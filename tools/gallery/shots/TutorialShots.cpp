#include "engine/scene/Node.h"
#include "gallery/Gallery.h"
#include "progression/orders/OrderWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/TutorialPlayer.h"

namespace ham {

/// The whole tutorial as it is played: a picture whenever the step, the hint or the finger has
/// changed, and now and then while there is only watching to do.
HAM_SHOT(Tutorial) {
    using enum BaseTutorialState;
    constexpr std::chrono::seconds kLongestGap{7};
    GameDriver game{gallery.OnScreen()};
    TutorialPlayer player{game};
    const auto view = [&] {
        return std::tuple{TutorialMgr::Instance().baseTutorialState(),
                          player.Finger() ? player.Finger()->Parent() : nullptr,
                          player.Hint() ? game.Text(player.Hint()->Find("txtDes")) : ""};
    };
    int count = 0;
    decltype(view()) saved;
    auto savedAt = game.WallClock().now;
    const auto photograph = [&] {
        if (view() == saved && game.WallClock().now < savedAt + kLongestGap) return;
        game.Run(0.3f);
        // Unloading ends in the frame in which it begins, so its picture is taken just after.
        const bool isUnloading =
            std::get<0>(saved) == TruckTransport && std::get<0>(view()) == ProductFollow;
        saved = view();
        savedAt = game.WallClock().now;
        const std::string step = ToText(isUnloading ? TruckUnload : std::get<0>(saved));
        gallery.Save(fmt::format("Tutorial{:02}{}", ++count, step));
    };
    const auto watch = [&] {
        photograph();
        if (!game.IsOpen<OrderWindow>()) return;
        // The first ham is pressed so soon after this that the player would miss the step.
        game.Tap(game.PixelOf(player.Finger()));
        photograph();
    };
    if (!player.Play(240, watch)) ReportFailure("The tutorial never ended");
    photograph();
}

}  // namespace ham
