/*
 * Keeps a clock for each part of the plant and a history of counts, and reports a failure when a
 * clock stands too long or the counts keep rising. Messages from the game and the movement of
 * vehicles reset the clocks through Beat, and Check compares them with the game's time. Check also
 * reads the balances at each call, but takes a census and looks for lost nodes at most once in
 * each census interval. CheckLevelledOff and Peak work on the history that Check has built up, so
 * they belong at the end of a run.
 */
#include "support/Watchdog.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/data/WorldRecords.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/GameDriver.h"
#include "world/logistics/TruckView.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeViewMgr.h"

namespace ham {
namespace {

/// A new plant makes its first sale in under half of this.
constexpr double kLongestStandstill = 240;
constexpr double kCensusInterval = 5;
/// Pools and windows fill on first use, and a burst of coins is many tweens at once.
constexpr double kAllowedGrowth = 1.1;
// Added on top of the tenth, so that small counts have room too: a peak of 100 may rise to 170,
// and one of 0 to 60.
constexpr size_t kAllowedExtra = 60;

// The names serve both as keys of m_lastBeat and as words in the failure message.
constexpr std::array<std::pair<SendType, const char*>, 3> kPulses{{
    {SendType::AddUnloadTruck, "the trucks"},
    {SendType::AddMachineProductCount, "the cut lanes"},
    {SendType::AddOrder, "the sales"},
}};

// An empty history gives zeros.
Census PeakOf(std::span<const Census> history) {
    Census peak;
    for (const Census& census : history) peak.KeepPeak(census);
    return peak;
}

}  // namespace

Census Census::Take() {
    size_t handlers = Send::HandlerCount();
    // Click handlers are held by each button and not by Send, so they are added one button at a
    // time.
    for (Button* button : Scene::Instance().Root()->GetAllBelow<Button>()) {
        handlers += button->Clicked().Size();
    }
    return {{Scene::Instance().NodeCount(), TweenRunner::Instance().Count(),
             RoutineRunner::Instance().Count(), handlers}};
}

void Census::KeepPeak(const Census& other) {
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = std::max(counts[i], other.counts[i]);
}

Watchdog::Watchdog() {
    for (const auto& [type, part] : kPulses) {
        Send::RegisterMsg(type, this, [this, part = part] { Beat(part); });
    }
    // A second handler for the same message: the loop above resets the clock of the sales, and
    // this one counts them.
    Send::RegisterMsg(SendType::AddOrder, this, [this] { ++m_sales; });
    // The new world's plant must not be blamed for the time since the old one's last beat.
    // CheckPlantMoves starts the clocks again.
    Send::RegisterMsg(SendType::WorldChange, this, [this] { m_lastBeat.clear(); });
}

void Watchdog::Check() {
    CheckBalances();
    CheckPlantMoves();
    if (Time::Now() < m_nextCensus) return;
    m_nextCensus = Time::Now() + kCensusInterval;
    m_history.push_back(Census::Take());
    CheckPlaces();
}

void Watchdog::CheckLevelledOff() const {
    // Of 40 censuses the first 30 give the level to compare with, and the last 10 must stay near
    // it. Peaks are compared, so a passing dip hides nothing.
    const size_t split = m_history.size() * 3 / 4;
    const Census before = PeakOf(std::span{m_history}.first(split));
    const Census after = PeakOf(std::span{m_history}.subspan(split));
    for (size_t i = 0; i < before.counts.size(); ++i) {
        if (after.counts[i] <= before.counts[i] * kAllowedGrowth + kAllowedExtra) continue;
        ReportFailure(fmt::format("The {} keep growing: {}, then {}", Census::kNames[i],
                                  before.counts[i], after.counts[i]));
    }
}

Census Watchdog::Peak() const {
    return PeakOf(m_history);
}

void Watchdog::CheckBalances() const {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    if (wallet.Diamond() < 0) ReportFailure(fmt::format("{} diamonds", wallet.Diamond()));
    for (const auto& [worldID, row] : RefWorld::cacheMap()) {
        const double coins = wallet.GetCoinWithWorld(worldID);
        // The test for finiteness is needed beside the sign, since positive infinity is not below
        // zero.
        if (std::isfinite(coins) && coins >= 0) continue;
        ReportFailure(fmt::format("World {} has {} coins", worldID, coins));
    }
}

void Watchdog::CheckPlaces() const {
    // Keeps the first lost node, and the rest of the visit does nothing. Its children would be
    // lost with it and would just repeat the news.
    const Node* lost = nullptr;
    Scene::Instance().Root()->Visit([&](const Node& node) {
        if (lost || !node.IsActiveInScene()) return;
        // A point away from the node's origin, so that a broken rotation or scale shows as well as
        // a broken position.
        const Vec3 corner = node.ToWorld(Vec3{1});
        // One sum tests all three, since a NaN or an infinity in any of them leaves the sum not
        // finite.
        if (!std::isfinite(corner.x + corner.y + corner.z)) lost = &node;
    });
    if (lost) ReportFailure(lost->FullPath() + " is nowhere");
}

void Watchdog::CheckPlantMoves() {
    // The plant is not timed during the base tutorial. Clearing the clocks makes them start afresh
    // when it ends.
    if (TutorialMgr::Instance().InBaseTutorial()) return m_lastBeat.clear();

    // Starts a clock for a part that has none, and leaves a running one alone. Without this, a
    // part that never beats would have no entry and go unnoticed.
    for (const auto& [type, part] : kPulses) m_lastBeat.try_emplace(part, Time::Now());
    WatchVehicles();
    for (auto& [part, last] : m_lastBeat) {
        if (Time::Now() - last < kLongestStandstill) continue;
        ReportFailure(fmt::format("Nothing from {} for {:.0f} s", part, Time::Now() - last));
        // Starts the clock again, so that a lasting standstill is reported once per period and not
        // at each check.
        last = Time::Now();
    }
}

// One that is stuck would be hidden by the others' work.
void Watchdog::WatchVehicles() {
    const auto watch = [this](const std::string& name, const Node* node, bool mayRest) {
        // Stores the new place and compares it with the one from the check before, in one step.
        const bool moved = std::exchange(m_lastPlace[name], node->Position()) != node->Position();
        if (moved || mayRest) Beat(name);
    };
    ForkliftFleet& fleet = MachineViewMgr::Instance().ItemView()->Forklifts();
    for (int i = 0; i < std::ssize(fleet.GetCanUseForklift()); ++i) {
        const ForkliftView* forklift = fleet.GetForklift(i);
        watch(fmt::format("forklift {}", i), forklift->GetNode(),
              forklift->State() == ForkliftState::Idle);
    }
    const OfficeView& office = *OfficeViewMgr::Instance().ItemView();
    // The trucks end at the first index that gives null. They have no excuse for resting, so each
    // must move within the longest standstill.
    for (int i = 0; const TruckView* truck = office.GetTruck(i); ++i) {
        watch(fmt::format("truck {}", i), truck->GetNode(), false);
    }
}

void Watchdog::Beat(const std::string& part) {
    m_lastBeat[part] = Time::Now();
}

}  // namespace ham
