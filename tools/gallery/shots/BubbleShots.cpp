#include "gallery/Gallery.h"
#include "support/Plant.h"

namespace ham {

// The plant's bubbles where a player comes to look, with the offers and the aircraft's button out:
// for a newcomer, and in each world for a player who has bought a little of everything.
HAM_SHOT(Bubbles) {
    const std::map<std::string, GameSetup> players{{"", AfterTutorial()},
                                                   {"Midway", Midway(1)},
                                                   {"World2Midway", Midway(2)},
                                                   {"World3Midway", Midway(3)}};
    for (const auto& [player, setup] : players) {
        GameDriver game{gallery.OnScreen(setup)};
        game.Run(31);
        game.PressKey('f');
        game.Run(6);
        VisitEveryView(game,
                       [&](const std::string& view) { gallery.Save("Bubbles" + player + view); });
    }
}

}  // namespace ham
