#pragma once

#include "base/SingletonMonoBehavior.h"
#include "engine/motion/Routine.h"

namespace ham {

/// The boot object: starts the game, drives its one central loop, and saves when the app leaves
/// the screen and every so often while it is played.
class Launch : public SingletonMonoBehavior<Launch> {
public:
    /// Saves as a pause does, but without holding up play and with nothing else that a player
    /// could notice. A payment calls it, so that a kill straight after cannot take it back.
    static void SaveInPlay();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAppEvent(AppEvent event) override;

    static Routine InitClient();
    static void InitLogic();
};

}  // namespace ham
