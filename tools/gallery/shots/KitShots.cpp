/*
 * Spawns the interface kit's sampler in an empty scene and photographs it.
 */
#include "gallery/Gallery.h"

namespace ham {

HAM_SHOT(Kit) {
    GameDriver game{gallery.OnScreen(EmptyScene())};
    game.Spawn("use: ui/Kit/Sampler");
    game.Run(0.3f);
    gallery.Save("Kit");
}

}  // namespace ham
