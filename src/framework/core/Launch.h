#pragma once

#include "base/SingletonMonoBehavior.h"
#include "engine/motion/Routine.h"

namespace ham {

/// The boot object: starts the game, drives its one central loop, and saves when the app leaves
/// the screen and every so often while it is played.
class Launch : public SingletonMonoBehavior<Launch> {
public:
    /// Saves as a pause does, but without holding up play and with nothing else that a player
    /// could notice.
    static void SaveInPlay();
    /// Saves as a pause does, and the save is on the disk when it returns: for what may be
    /// reported only once it is kept, as a purchase to its store.
    static void SaveAtOnce();
    /// Has the frame end with a save in play, once however many ask. What pays the player calls
    /// it, so that a kill straight after cannot take the payment back.
    static void AskForSave();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAppEvent(AppEvent event) override;

    static Routine InitClient();
    static void InitLogic();
};

}  // namespace ham
