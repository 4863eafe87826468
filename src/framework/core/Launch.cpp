#include "framework/core/Launch.h"

#include "base/LocalSave.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "framework/core/BattleMgr.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/GameStateMgr.h"
#include "framework/core/LanguageMgr.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/RateMgr.h"
#include "framework/core/Send.h"
#include "framework/core/SettingsMgr.h"
#include "framework/core/SoundMgr.h"
#include "framework/core/TimeMgr.h"
#include "framework/core/Util.h"
#include "framework/data/RefDataMgr.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/store/MyIAPManager.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/orders/OrderMgr.h"
#include "progression/research/ResearchMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/TrainViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/office/OfficeViewMgr.h"
#include "world/product/ProductMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldMgr.h"
#include "world/scene/WorldViewMgr.h"

namespace ham {
namespace {

/// A kill or a dead battery while the game is in front costs at most this much play.
constexpr double kSaveInterval = 20;

/// When the store was last written out, in steady seconds of this run, and whether something has
/// been paid since.
struct LastSave : Singleton<LastSave> {
    double at = 0;
    bool asked = false;
};

/// The managers write what they count in memory, then the store goes out.
void Save(void (&writeOut)()) {
    Send::SendMsg(SendType::SaveData);
    writeOut();
    LastSave& last = LastSave::Instance();
    last.at = Time::SteadyNow();
    last.asked = false;
}

}  // namespace

void Launch::SaveInPlay() {
    Save(LocalSave::SaveInBackground);
}

void Launch::SaveAtOnce() {
    Save(LocalSave::SaveAll);
}

void Launch::AskForSave() {
    LastSave::Instance().asked = true;
}

HAM_COMPONENT(Launch);

void Launch::OnCreate() {
    Log::Info(" Launch Awake Begin......");
    Log::Info(" DAVidarUdir Version:0.2.8");
    Log::Info(" Template Version:0.0.1");

    Screen::Instance().keepAwake = true;
    Screen::Instance().vSyncCount = 1;
    Util::AddMissingComponent<CoDelegator>(GetNode());
    Util::AddMissingComponent<SoundMgr>(GetNode());
}

void Launch::OnFirstFrame() {
    CoDelegator::Coroutine(InitClient());
}

Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    co_await RefDataMgr::Init();
    InitLogic();
}

// The order carries dependencies: the clock and the current world come before all that read them,
// the office before the buildings that copy its values, and every model before the scene.
void Launch::InitLogic() {
    LanguageMgr::Instance().Init();
    ObjectPool::Instance().Init();
    SettingsMgr::Instance().Init();
    TimeMgr::Instance().Init();
    SignMgr::Instance().Init();
    TutorialMgr::Instance().Init();
    BattleMgr::Instance().Init();
    WorldMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    ManagerCardMgr::Instance().Init();
    ResearchMgr::Instance().Init();
    OfficeMgr::Instance().Init();
    MachineMgr::Instance().Init();
    ProductMgr::Instance().Init();
    AutoAreaMgr::Instance().Init();
    ChestMgr::Instance().Init();
    NoAdsMgr::Instance().Init();
    MissionMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    OrderMgr::Instance().Init();
    ADUpMgr::Instance().Init();
    DoubleRVMgr::Instance().Init();
    MyAdManager::Instance().Init();
    MyIAPManager::Instance().Init();
    ShopMgr::Instance().Init();
    RateMgr::Instance().Init();

    CameraViewMgr::Instance().Init();
    ProductViewMgr::Instance().Init();
    OfficeViewMgr::Instance().Init();
    MachineViewMgr::Instance().Init();
    TrainViewMgr::Instance().Init();
    WorldViewMgr::Instance().Init();
    AutoAreaViewMgr::Instance().Init();

    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::OnUpdate() {
    if (BattleMgr::Instance().State() != BattleState::Game) return;

    TimeMgr::Instance().Update();
    MachineMgr::Instance().Update();
    MyAdManager::Instance().Update();
    ADUpMgr::Instance().Update();
    CameraViewMgr::Instance().Update();
    OfficeViewMgr::Instance().Update();
    MachineViewMgr::Instance().Update();
    AutoAreaViewMgr::Instance().Update();
}

// At the end of the frame, so that a payment made anywhere in it is saved whole, with all that it
// set going, and a frame saves once at most.
void Launch::OnLateUpdate() {
    if (BattleMgr::Instance().State() != BattleState::Game) return;
    const LastSave& last = LastSave::Instance();
    if (last.asked || Time::SteadyNow() - last.at >= kSaveInterval) SaveInPlay();
}

void Launch::OnAppEvent(AppEvent event) {
    switch (event) {
        case AppEvent::Pause: SaveAtOnce(); break;
        case AppEvent::Resume: break;
        case AppEvent::FocusGained: Send::SendMsg(SendType::FocusOn); break;
        case AppEvent::FocusLost:
        case AppEvent::Quit:
            Send::SendMsg(SendType::FocusOff);
            SaveAtOnce();
            break;
        // The crash hook writes the store out itself, before and after.
        case AppEvent::Crash: Send::SendMsg(SendType::SaveData); break;
    }
}

}  // namespace ham
