/*
 * Turns the game's messages into three lists: events, waits in which no ware could be afforded,
 * and two-minute periods with their income and bottleneck. The constructor registers the handlers
 * and then takes a first look at the order, the levels and the coins, so that later changes have
 * something to be measured against. After that each second polls the wares and the backlogs, each
 * sale adds to the running tally, and a full tally becomes a period and starts again from zero.
 */
#include "support/PlayLog.h"

#include <algorithm>
#include <array>

#include "framework/core/Send.h"
#include "progression/missions/MissionMgr.h"
#include "progression/orders/OrderMgr.h"
#include "support/GameDriver.h"
#include "support/Wares.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr int kPeriodSeconds = 120;

// Two forklift loads at one station count as a pile, or a full station where there is room for
// less: with a load of 10 and room for 15, the limit is min(20, 15) = 15.
bool HamsPileUp() {
    const MachineData& forklifts =
        *MachineMgr::Instance().GetData(MachineDataType::ForkliftCapacity);
    const auto twoLoads = static_cast<int>(2 * forklifts.GetValue(true));
    for (int i = 0; const StationInfo* station = MachineMgr::Instance().GetStation(i); ++i) {
        if (station->CurItemCount() >= std::min(twoLoads, station->MaxCount())) return true;
    }
    return false;
}

bool HasStock() {
    return MachineMgr::Instance().CurMachineInfo()->SandCount() > 0;
}

bool LanesAreFull() {
    return MachineViewMgr::Instance().PeelMaxCheck();
}

bool AnyHookLineIsFull() {
    const ProductView& intake = *ProductViewMgr::Instance().ItemView();
    for (int i = 0; i < intake.ExcavatorCount(); ++i) {
        if (intake.GetExcavator(i)->IsFull()) return true;
    }
    return false;
}

/// A stage holds the plant back when work waits in front of it for this share of the time.
struct Backlog {
    Stage stage;
    bool (*isPiledUp)();
    double share;
};

/// The last stage comes first: full pallets and a full store waste what reaches them, so whatever
/// lies before them runs on, and speeding that up would earn nothing.
constexpr std::array kBacklogs{
    Backlog{Stage::Forklifts, HamsPileUp, 0.5},
    Backlog{Stage::Stations, HasStock, 0.95},
    Backlog{Stage::Lanes, LanesAreFull, 0.15},
    Backlog{Stage::Trucks, AnyHookLineIsFull, 0.15},
};

}  // namespace

PlayLog::PlayLog(GameDriver& game) : m_game(game) {
    // Now() subtracts m_startTime, which is still 0 here, so this stores the plain clock reading
    // and later calls count from it.
    m_startTime = Now();
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &PlayLog::OnSecond);
    Send::RegisterMsg(SendType::AddOrder, this, &PlayLog::OnSale);
    Send::RegisterMsg(SendType::MissionComplete, this, [this](const Payload& msg) {
        const MissionInfo& mission = MissionMgr::Instance().GetInfoList()[msg.Get<int>(0)];
        Note(Kind::Mission, mission.GetDesc(), mission.DataID());
    });
    Send::RegisterMsg(SendType::MissionChange, this, [this] {
        Note(Kind::MissionSet, "", MissionMgr::Instance().CurGroup()->CompleteGroupCount());
    });

    // By the time an order is paid, the next is on offer.
    const auto noteTarget = [this] {
        m_hamsOrdered = OrderMgr::Instance().CurOrderInfo()->Target();
    };
    Send::RegisterMsg(SendType::AcceptOrder, this, noteTarget);
    Send::RegisterMsg(SendType::OrderComplete, this,
                      [this] { Note(Kind::OrderDelivered, "", m_hamsOrdered); });
    Send::RegisterMsg(SendType::OrderOutTime, this,
                      [this] { Note(Kind::OrderLate, "", m_hamsOrdered); });
    // Covers the order that is current at the start: should it end before any AcceptOrder arrives,
    // it is noted with its own target and not with 0.
    noteTarget();
    NotePurchases();
    NoteWait();
}

void PlayLog::OnSecond() {
    NotePurchases();
    NoteWait();
    // The bool adds 0 or 1, so every entry counts seconds. This comes before EndPeriod so that the
    // last second belongs to the period it closes.
    for (const Backlog& backlog : kBacklogs) m_tally.backlogs[backlog.stage] += backlog.isPiledUp();
    if (++m_tally.seconds == kPeriodSeconds) EndPeriod();
}

void PlayLog::OnSale(const Payload& msg) {
    const int hams = msg.Get<int>(0);
    // Read at each sale, so a change of price affects only the sales after it.
    const float price = OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->GetValue(true);
    m_tally.hams += hams;
    m_tally.coins += static_cast<double>(price) * hams;
}

void PlayLog::NotePurchases() {
    const int worldID = WorldMgr::Instance().CurWorldID();
    for (const Ware& ware : ListWares()) {
        // A ware first seen in this world is entered at its present level, so what was owned
        // before is not noted as bought. Afterwards every level gets its own event: going from 3
        // to 5 notes 4 and 5.
        int& level = m_levels.try_emplace({worldID, ware.name}, ware.level).first->second;
        while (level < ware.level) {
            Note(ware.IsLandmark() ? Kind::Landmark : Kind::Upgrade, ware.name, ++level);
            // Ends the running wait, so that NoteWait, which is called next, opens a new one if
            // nothing is affordable now, instead of stretching the old.
            m_isWaiting = false;
        }
    }
}

void PlayLog::NoteWait() {
    // The flag is set only together with an entry in m_waits, so back() exists here. The length is
    // brought up to date every second, which keeps an unfinished wait readable.
    if (m_isWaiting) m_waits.back().length = Now() - m_waits.back().start;
    const bool wasWaiting = m_isWaiting;
    m_isWaiting = std::ranges::none_of(ListWares(), [&](const Ware& ware) {
        return ware.IsOnSale() && ware.cost <= m_game.Coins();
    });
    if (m_isWaiting && !wasWaiting) m_waits.push_back({Now(), 0});
}

void PlayLog::EndPeriod() {
    const double seconds = m_tally.seconds;
    // The first entry to reach its share wins, whatever the later ones count. Hams piled up for 60
    // of 120 seconds meet 0.5 * 120, so Forklifts is named even if the lanes were full throughout.
    // When none reaches its share, Intake is what holds the plant back.
    const auto last = std::ranges::find_if(kBacklogs, [&](const Backlog& backlog) {
        return m_tally.backlogs[backlog.stage] >= backlog.share * seconds;
    });
    m_periods.push_back({Now(), WorldMgr::Instance().CurWorldID(), m_tally.coins / seconds,
                         m_tally.hams / seconds,
                         last != kBacklogs.end() ? last->stage : Stage::Intake});
    m_tally = {};
}

void PlayLog::Note(Kind kind, std::string name, int number) {
    m_events.push_back({Now(), WorldMgr::Instance().CurWorldID(), kind, std::move(name), number});
}

double PlayLog::Now() const {
    const std::chrono::duration<double> now = m_game.WallClock().now.time_since_epoch();
    return now.count() - m_startTime;
}

}  // namespace ham
