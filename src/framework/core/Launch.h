#pragma once

#include "base/SingletonMonoBehavior.h"
#include "engine/motion/Routine.h"

namespace ham {

/// The boot object: starts the game, drives its one central loop, and saves when the app leaves
/// the screen.
class Launch : public SingletonMonoBehavior<Launch> {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAppEvent(AppEvent event) override;

    static Routine InitClient();
    static void InitLogic();
};

}  // namespace ham
