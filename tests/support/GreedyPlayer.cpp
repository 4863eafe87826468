/*
 * Plays the game a turn at a time through an automated player. Play repeats TakeTurn, which tries
 * pop-ups, the mission, the order, the next world and shopping, and stops at the first that
 * reports something to do; then the game runs on for m_pause. Decisions read the managers' state
 * directly, but changes go through presses and drags on GameDriver. A press that cannot land is
 * dropped quietly and comes up again on a later turn. m_spent feeds the budget in Choose, and
 * m_lastIdleTime lets Play notice that it is stuck.
 */
#include "support/GreedyPlayer.h"

#include <algorithm>
#include <array>

#include "engine/ui/WorldCanvas.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/BaseWindow.h"
#include "progression/chests/ChestMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/orders/OrderMgr.h"
#include "support/Plant.h"
#include "world/machine/MachineViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// The share of its earnings that goes on upgrades while there is a landmark to save for.
constexpr double kUpgradeShare = 0.5;
/// Seconds from one press to the next, and that the camera takes to reach a building.
constexpr float kPressTime = 0.4f;
/// Seconds from one tap on a sheet's upgrade button to the next, as a player buys level on level.
constexpr float kSheetTapTime = 0.2f;
constexpr float kCameraTime = 1;
/// With this many seconds of presses and never a pause, it is getting nowhere.
constexpr double kStuckTime = 600;

// A button to press: the class name of its window, and its path below that window's node.
struct Control {
    const char* window;
    const char* path;
};

/// What it presses in a window that it has no more use for, the topmost first.
constexpr std::array kWaysOut{
    Control{"InterADWindow", "Root/bg/Btn_ADS"},
    Control{"RateWindow", "Root/bg/btnNo"},
    Control{"ChestWindow", "Root/btnClose"},
    Control{"MissionRewardWindow", "Root/bg/Nothanks"},
    Control{"SignWindow", "Root/bg/Btn_Sign"},
    Control{"SignWindow", "Root/bg/Btn_closed"},
    Control{"OfflineWindow", "Root/bg/bg01/Btn_OK"},
    Control{"OrderWindow", "Root/bg/DoOrder/Btn_Reward"},
    Control{"OrderWindow", "Root/bg/DoOrder/layout/Btn_Refresh"},
    Control{"OrderWindow", "Root/bg/Accept/Btn_Accept"},
    Control{"OrderWindow", "Root/bg/Btn_closed"},
    Control{"ShopWindow", "Root/Top/Btn_closed"},
    Control{"WorldWindow", "Root/bg/Btn_closed"},
};

// Its first child holds the shown mission's buttons, btn to claim and btnGo to reach the shop.
constexpr auto kMissionPanel = "Root/Top/TopLayout/Mission/bg/panel";
// This path and the next lie below the shop's Root/Scroll/groups/; SpendDiamonds adds the buttons.
constexpr auto kRareChest = "Chest/plane/Rare";
constexpr auto kShortestWarp = "TimeWarp/plane/item";

bool IsOpen(const std::string& window) {
    return std::ranges::count(WindowMgr::OpenList(), window) > 0;
}

// Null for a closed window too, which TryTap takes as nothing to tap.
const Node* Find(const std::string& window, std::string_view path) {
    return IsOpen(window) ? WindowMgr::GetWindow(window)->GetNode()->Find(path) : nullptr;
}

// Meant for sheets alone: Map and Scene would also give the machine window, so Buy deals with
// those two first.
std::string WindowOf(Counter sheet) {
    if (sheet == Counter::IntakeSheet) return "ProductUpgradeWindow";
    return sheet == Counter::BarnSheet ? "AutoAreaUpgradeWindow" : "MachineUpgradeWindow";
}

/// The one that the top bar shows; null when the world has none left.
const MissionInfo* ShownMission() {
    for (const MissionInfo& mission : MissionMgr::Instance().GetInfoList()) {
        if (mission.State() == MissionState::Doing) return &mission;
    }
    return nullptr;
}

bool MissionsAreDone() {
    return !ShownMission() && !MissionMgr::Instance().IsCurMissionAllComplete();
}

// The empty check has to come before min, which needs at least one element. Of equal costs, the
// first listed wins.
std::optional<Ware> Cheapest(bool isLandmark) {
    std::vector<Ware> wares = ListWares();
    std::erase_if(wares, [&](const Ware& ware) {
        return !ware.IsOnSale() || ware.IsLandmark() != isLandmark;
    });
    if (wares.empty()) return std::nullopt;
    return std::ranges::min(wares, {}, &Ware::cost);
}

}  // namespace

GreedyPlayer::GreedyPlayer(GameDriver& game) : m_game(game), m_lastIdleTime(Now()) {}

// The end is checked between turns only, so the last turn may run a little past it.
void GreedyPlayer::Play(float seconds) {
    for (const double end = Now() + seconds; Now() < end && !HasFinished();) {
        TakeTurn();
        // Only a turn with nothing to do renews m_lastIdleTime, so waiting for coins is healthy.
        // If the last idle turn was at second 1000 and every turn since was busy, the failure
        // comes at 1600.
        if (Now() - m_lastIdleTime < kStuckTime) continue;
        const std::optional<Ware> ware = Choose();
        return ReportFailure(fmt::format("The player is stuck in {}, wanting {}",
                                         WindowMgr::OpenList().back(),
                                         ware ? ware->name : "nothing"));
    }
}

bool GreedyPlayer::HasFinished() const {
    WorldMgr& worlds = WorldMgr::Instance();
    // World IDs count from 1, so the last one equals the number of worlds.
    return worlds.CurWorldID() == std::ssize(worlds.GetWorldInfos()) && MissionsAreDone();
}

// A turn assumes nothing of the one before, since a window may open in the middle of any.
void GreedyPlayer::TakeTurn() {
    // Set afresh each turn, because BuyOnSheet may have shortened it.
    m_pause = kPressTime;
    // The order matters: pop-ups cover the rest, and MoveOn before Shop leaves a finished world
    // instead of buying more in it.
    const bool busy = DismissPopUp() || FollowMission() || MindOrder() || MoveOn() || Shop();
    if (!busy) m_lastIdleTime = Now();
    m_game.Run(m_pause);
}

bool GreedyPlayer::DismissPopUp() {
    const auto isUp = [](const Control& control) { return IsOpen(control.window); };
    const auto tap = [&](const Control& control) { return TryTap(control.window, control.path); };
    if (std::ranges::none_of(kWaysOut, isUp)) return false;
    // Run for its side effect: it tries the buttons in order and stops at the first tap that
    // lands, so a turn presses one at most. The result is true even if none landed, and the next
    // turn tries again.
    std::ranges::find_if(kWaysOut, tap);
    return true;
}

// False for a mission without a special move, so that the turn goes on to orders and shopping.
// Where there is a move, a blocked screen still counts as busy.
bool GreedyPlayer::FollowMission() {
    const MissionInfo* mission = ShownMission();
    if (!mission) return false;
    if (mission->CanComplete()) {
        if (ClearScreen()) TryTap(Find("MainWindow", kMissionPanel)->Child(0)->Find("btn"));
        return true;
    }
    switch (mission->Type()) {
        case MissionType::ClickAcc:
            if (ClearScreen()) {
                TryTapInScene(m_game, MachineViewMgr::Instance().GetFirstForklift()->GetNode());
            }
            return true;
        case MissionType::OpenChest:
        case MissionType::NewManager:
        case MissionType::UpgradeManager: {
            // A chest already in hand costs nothing, so the diamond check in SpendDiamonds then
            // asks for 0.
            const ChestInfo& chest = *ChestMgr::Instance().GetInfo(ChestRarity::Rare);
            return SpendDiamonds(chest.ChestCount() > 0 ? 0 : chest.Ref().BaseCost, kRareChest);
        }
        case MissionType::UseTimeAcc:
            // The price and the item are given separately, so the first shop row must be the offer
            // that kShortestWarp points to.
            return SpendDiamonds(RefShop::cacheMap().begin()->second.Param, kShortestWarp);
        default: return false;
    }
}

bool GreedyPlayer::SpendDiamonds(int price, const std::string& item) {
    if (CurrencyMgr::Instance().Diamond() < price) return false;
    // The mission's own button opens the shop at the right page.
    if (ClearScreen() && TryTap(Find("MainWindow", kMissionPanel)->Child(0)->Find("btnGo"))) {
        m_game.Run(kPressTime);
        // Both buttons are tried, and TryTap skips one that is hidden or covered.
        TryTap("ShopWindow", "Root/Scroll/groups/" + item + "/BG/btnBuy");
        TryTap("ShopWindow", "Root/Scroll/groups/" + item + "/BG/btnOpen");
    }
    return true;
}

bool GreedyPlayer::MindOrder() {
    if (OrderMgr::Instance().CurOrderInfo()->State() == OrderState::Doing) return false;
    // The window's ways out do the rest.
    TapOnMainScreen("Root/Bottom/Order");
    return true;
}

bool GreedyPlayer::MoveOn() {
    if (!MissionsAreDone()) return false;
    // The next world, if there is one, is taken to be the last ware. While it is still on sale
    // this returns false, and Shop may buy it.
    const Ware next = ListWares().back();
    if (next.counter != Counter::Map || next.IsOnSale()) return false;
    TapOnMap(next.row, "Btn_go");
    m_spent = {};
    return true;
}

bool GreedyPlayer::Shop() {
    const std::optional<Ware> ware = Choose();
    if (!ware) return false;
    Buy(*ware);
    // Buy does not tell whether it succeeded. The purchase is counted only once a fresh list no
    // longer holds an equal ware.
    if (std::ranges::count(ListWares(), *ware) == 0) {
        (ware->IsLandmark() ? m_spent.onLandmarks : m_spent.onUpgrades) += ware->cost;
    }
    return true;
}

std::optional<Ware> GreedyPlayer::Choose() const {
    const double coins = m_game.Coins();
    const double earned = coins + m_spent.onUpgrades + m_spent.onLandmarks;
    const std::optional<Ware> landmark = Cheapest(true);
    // Say 600 coins are left after 300 on upgrades and 100 on landmarks. Earnings are 1000, the
    // upgrades' half is 500, and min(500 - 300, 600) allows 200. A dearer upgrade waits, and the
    // landmark is bought if it costs 600 or less. With no landmark on sale, all coins may go on
    // upgrades.
    const double allowance =
        landmark ? std::min(earned * kUpgradeShare - m_spent.onUpgrades, coins) : coins;

    const std::optional<Ware> upgrade = Cheapest(false);
    if (upgrade && upgrade->cost <= allowance) return upgrade;
    return landmark && landmark->cost <= coins ? landmark : std::nullopt;
}

void GreedyPlayer::Buy(const Ware& ware) {
    if (ware.counter == Counter::Map) return TapOnMap(ware.row, "Btn_money");
    if (ware.counter != Counter::Scene) return BuyOnSheet(ware);
    // A ware sold in the scene has its button on a canvas in the world, so the camera must go
    // there before the tap.
    const Vec3 place = ware.node->GetAbove<WorldCanvas>()->GetNode()->Position();
    if (ClearScreen() && TryPanTo(m_game, place) && TryTap(ware.node)) {
        m_game.Run(kCameraTime);
    }
}

void GreedyPlayer::BuyOnSheet(const Ware& ware) {
    const std::string window = WindowOf(ware.counter);
    // m_sheet outlives the sheet itself, so the window is checked as well. A sheet still open is
    // used as it is, since ClearScreen would close it.
    if (m_sheet != ware.counter || !IsOpen(window)) {
        if (!ClearScreen() || !TryTapInScene(m_game, ware.node)) return;
        m_sheet = ware.counter;
        m_game.Run(kCameraTime);
    }
    const Node* list = Find(window, "Root/BG/Box_Upgrade/list");
    if (!list) return;
    int index = 0;
    for (const Node* row : list->Children()) {
        const Node* button = row->Find("Btn_upgrade");
        // The index goes up only for active rows with a button, because it stands last in the
        // condition. With a hidden row between two shown ones, row 1 is the third child.
        if (row->IsActive() && button && index++ == ware.row) {
            // Where the player sees it, at once, whatever it did since the last tap.
            if (!m_game.CanTap(button)) return;
            const double start = m_game.SecondsPlayed();
            m_game.Tap(m_game.PixelOf(button));
            // The tap's own frames count towards the interval: if they took 0.05 s, the pause is
            // 0.15 s.
            m_pause = kSheetTapTime - static_cast<float>(m_game.SecondsPlayed() - start);
            return;
        }
    }
}

// Opening and pressing belong to one call, because DismissPopUp closes a map that is still open on
// the next turn.
void GreedyPlayer::TapOnMap(int worldID, std::string_view button) {
    TapOnMainScreen("Root/Top/Btn_map");
    const Node* rows = Find("WorldWindow", "Root/bg/Scroll/Content");
    if (rows) TryTap(rows->Child(worldID)->Find(button));
}

bool GreedyPlayer::ClearScreen() {
    for (const Counter sheet : {Counter::HallSheet, Counter::IntakeSheet, Counter::BarnSheet}) {
        TryTap(WindowOf(sheet), "Root/BG/Btn_closed");
    }
    m_game.SettleWindows();
    return WindowMgr::OpenList() == std::vector<std::string>{"MainWindow"};
}

bool GreedyPlayer::TapOnMainScreen(std::string_view path) {
    return ClearScreen() && TryTap("MainWindow", path);
}

// CanTap comes first because GameDriver's Tap on an unreachable node fails the test, and the
// windows settle before it so that it judges them at rest.
bool GreedyPlayer::TryTap(const Node* node) {
    if (!node) return false;
    m_game.SettleWindows();
    if (!m_game.CanTap(node)) return false;
    m_game.Tap(node);
    return true;
}

bool GreedyPlayer::TryTap(const std::string& window, std::string_view path) {
    return TryTap(Find(window, path));
}

// Simulated seconds, since the driver's wall clock moves with the frames.
double GreedyPlayer::Now() const {
    return std::chrono::duration<double>(m_game.WallClock().now.time_since_epoch()).count();
}

}  // namespace ham
