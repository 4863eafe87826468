/*
 * Photographs the bars at the top level of the game's interface, the world window and the upgrade
 * sheets. MidGame supplies a partly upgraded plant, and ShowWindow opens one window in a game of
 * its own. Shots that need more than an open window, such as flying coins, the tutorial's finger
 * or a tapped upgrade, drive the game themselves.
 */
#include "engine/scene/Node.h"
#include "framework/core/CurrencyMgr.h"
#include "gallery/Gallery.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/Plant.h"
#include "world/scene/WorldWindow.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"
#include "world/upgrade/MachineUpgradeWindow.h"
#include "world/upgrade/OfficeUpgradeWindow.h"
#include "world/upgrade/ProductUpgradeWindow.h"

namespace ham {
namespace {

// The keys all begin with 1_, so these levels count for world 1 alone.
GameSetup MidGame() {
    return AfterTutorial()
        .With("1_BrickPrice", 42)
        .With("1_ProductSpeed", 67)
        .With("1_ForkliftCapacity", 19)
        .With("1_ForkliftSpeed", 8)
        .With("1_StationCapacity", 50)
        .With("1_ExcavatorSpeed", 24)
        .With("1_TruckSpeed", 61);
}

template <class Window>
void ShowWindow(Gallery& gallery, const GameSetup& setup, const std::string& name) {
    // The driver lasts for this call only, so no window sees the coins or changes of another. The
    // coins are added before the window opens, which lets it show them from the start.
    GameDriver game{gallery.OnScreen(setup)};
    CurrencyMgr::Instance().AddCoin(12480);
    WindowMgr::OpenWindow<Window>();
    game.Run(1);
    gallery.Save(name);
}

}  // namespace

HAM_SHOT(HudBars) {
    GameDriver game{gallery.OnScreen(MidGame())};
    CurrencyMgr::Instance().AddCoin(12480);
    CurrencyMgr::Instance().AddDiamond(350);
    DoubleRVMgr::Instance().AddTime();
    game.Run(2);
    gallery.Save("HudBars");
    // Sent after HudBars is saved, so that picture has no coins in flight.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, Vec3{0}, 12);
    gallery.SaveStrip("HudFlyingCoins", 4, [&] { game.Run(0.25f); });
}

HAM_SHOT(HudWorlds) {
    ShowWindow<WorldWindow>(gallery, AfterTutorial().With("WORLD_UNLOCK_KEY_2", 1), "HudWorlds");
}

HAM_SHOT(UpgradeSheets) {
    ShowWindow<MachineUpgradeWindow>(gallery, MidGame(), "UpgradeFactory");
    ShowWindow<ProductUpgradeWindow>(gallery, MidGame(), "UpgradePens");
    ShowWindow<OfficeUpgradeWindow>(gallery, FullyUpgraded(), "UpgradeOffice");
    ShowWindow<AutoAreaUpgradeWindow>(gallery, MidGame(), "UpgradeSupply");
}

HAM_SHOT(UpgradeFinger) {
    GameDriver game{gallery.OnScreen()};
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // Goes through the tutorial state by state and does not jump, so every step on the way is
    // carried out. The loop ends only if UpgradeMachine still lies ahead of the current state.
    while (tutorial.baseTutorialState() != BaseTutorialState::UpgradeMachine) {
        tutorial.NextBaseTutorial(tutorial.baseTutorialState());
    }
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    game.Run(1);
    gallery.Save("UpgradeFinger");
}

HAM_SHOT(UpgradeFree) {
    GameDriver game{gallery.OnScreen(MidGame())};
    CurrencyMgr::Instance().AddCoin(1500);
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    game.Run(2);
    game.Tap<MachineUpgradeWindow>("Root/BG/Box_Upgrade/list/UpgradeItem(Clone)/Btn_upgrade");
    // The wait is tripled before each run, giving steps of 0.09, 0.27 and 0.81 seconds: the frames
    // are dense just after the tap and sparse later. The lambda is mutable because it keeps the
    // wait from one call to the next.
    gallery.SaveStrip("UpgradeFree", 4, [&, wait = 0.03f]() mutable { game.Run(wait *= 3); });
}

}  // namespace ham
