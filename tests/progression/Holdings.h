/*
 * Captures what the player holds so that a test can compare the state before and after a payment
 * or restart. The default member initialisers read the managers, so constructing a Holdings takes
 * the snapshot, which needs a running game and does not follow later changes. Comparison covers
 * each member, and PrintTo makes a mismatch readable in the test output.
 */
#pragma once

#include <fmt/ranges.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/core/ToolMgr.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/orders/OrderMgr.h"
#include "progression/research/ResearchMgr.h"
#include "support/Wares.h"

namespace ham::progression_test {

/// All that a payment may take, give or mark as done, in world 1 and the current world's order.
/// Two are equal when the player holds the same, so a restart that loses or repeats a payment
/// shows.
struct Holdings {
    // Compared exactly, while PrintTo rounds to whole coins, so two unequal snapshots can print
    // alike.
    double coins = CurrencyMgr::Instance().GetCoinWithWorld(1);
    int diamonds = Diamonds();
    int tickets = NoAdsMgr::Instance().ADTicketCount();
    bool noAds = NoAdsMgr::Instance().IsRemoveAllAD();
    std::vector<bool> offlineProducts{OfflineMgr::Instance().OfflineManager(),
                                      OfflineMgr::Instance().MarketingExpert()};
    /// Of every upgrade, barn and world, owned or not.
    std::vector<int> levels = [] {
        std::vector<int> levels;
        for (const Ware& ware : ListWares()) levels.push_back(ware.level);
        return levels;
    }();
    // Includes copies already spent on levels, so levelling up alone changes nothing. A card at
    // level 3 with 2 spare copies, whose levels cost 3 and 6, counts as 1 + 2 + 3 + 6 = 12.
    int copies = CopiesOwned();
    int positions = ManagerCardMgr::Instance().GetWorldGroup(1)->MgrCardPosCount();
    MgrTutorialType managerTutorial = ManagerCardMgr::Instance().TutorialType();
    std::vector<int> chests = [] {
        std::vector<int> counts{ChestMgr::Instance().FreeCount()};
        for (const auto kind : {ChestRarity::Free, ChestRarity::Rare, ChestRarity::Epic}) {
            counts.push_back(ChestMgr::Instance().GetInfo(kind)->ChestCount());
        }
        return counts;
    }();
    int signDay = SignMgr::Instance().SignDay();
    bool canSign = SignMgr::Instance().HasCanSign();
    // Delivered bricks and remaining time are left out, so mere play on the same order makes no
    // difference.
    std::vector<int> order = [] {
        OrderInfo& order = *OrderMgr::Instance().CurOrderInfo();
        return std::vector<int>{order.OrderTimes(), static_cast<int>(order.State()), order.Target(),
                                order.TargetReward()};
    }();
    // The count of completed sets, then an id and a state for each slot; three slots give seven
    // numbers.
    std::vector<int> missions = [] {
        MissionWorldGroup& group = *MissionMgr::Instance().GetGroup(1);
        std::vector<int> states{group.CompleteGroupCount()};
        for (const MissionInfo& slot : group.CurMissionList()) {
            states.push_back(slot.DataID());
            states.push_back(static_cast<int>(slot.State()));
        }
        return states;
    }();
    /// Of the first research of world 1.
    std::vector<int64_t> research = [] {
        ResearchInfo& study = *ResearchMgr::Instance().GetInfo(1, 101);
        return std::vector<int64_t>{study.ResearchTime(), study.IsUnlock()};
    }();
    // Kept as formatted text, so differences too small to show do not count.
    std::string offered = ToolMgr::ACNum(OfflineMgr::Instance().Reward());
    std::vector<int64_t> doubleIncome{DoubleRVMgr::Instance().doubleRvTime(),
                                      DoubleRVMgr::Instance().DoubleRvCount()};

    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Holdings. A new member joins the comparison by itself but has to be added here by hand.
inline void PrintTo(const Holdings& held, std::ostream* out) {
    *out << fmt::format(
        "{:.0f} coins, {} diamonds, {} tickets, no ads {}, offline products {}, levels {}, "
        "{} copies, {} positions, manager tutorial {}, chests {}, signed {} and {}, order {}, "
        "missions {}, research {}, {} offered, double income {}",
        held.coins, held.diamonds, held.tickets, held.noAds, held.offlineProducts, held.levels,
        held.copies, held.positions, static_cast<int>(held.managerTutorial), held.chests,
        held.signDay, held.canSign ? "can sign" : "cannot sign", held.order, held.missions,
        held.research, held.offered, held.doubleIncome);
}

}  // namespace ham::progression_test
