/*
 * Calls the shop's items and the product catalogue directly, without windows, and checks the
 * balances, the messages sent and what a restart keeps. Each BusSpy is set up before the
 * purchases, since it has to be listening when their messages go out.
 */
#include <gmock/gmock.h>

#include "framework/core/CurrencyMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/store/MyIAPManager.h"
#include "progression/offline/OfflineMgr.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

TEST(Shop, ATimeWarpCostsItsDiamondsEachTimeAndCountsForTheMissions) {
    GameDriver game{AfterTutorial()};
    ShopItemInfo& warp = *ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).at(0);
    // Enough for exactly two warps, so the balance ends at 0 and a third must be refused.
    CurrencyMgr::Instance().SetDiamond(2 * warp.Record().Param);
    BusSpy spy{SendType::MissionValueAdd};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(warp.CanUnLock());
        warp.UnLock(36000);
    }
    EXPECT_EQ(game.Toast(), "Get 36K Cash!");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);

    // Both errors are announced before the messages that cause them: the first item can no longer
    // be paid for, and no item has the id 999.
    game.ExpectError("Condition is Fail:");
    game.ExpectError("iteminfo is null:999");
    Send::SendMsg(SendType::TryUnLockItem, warp.Record().ItemId);
    Send::SendMsg(SendType::TryUnLockItem, 999);
    const BusSpy::Heard used{SendType::MissionValueAdd, static_cast<int>(MissionType::UseTimeAcc)};
    // Two, for the two warps that were paid; the refused attempts add nothing to the mission.
    EXPECT_THAT(spy.Take(), testing::Contains(used).Times(2));
}

TEST(Catalogue, GrantsEachKindOfProductAndNothingForAnUnknownId) {
    GameDriver game{AfterTutorial()};
    CurrencyMgr::Instance().SetDiamond(0);
    BusSpy spy{SendType::PurchaseSuccess};
    // Seven products that exist and "iap7", which does not, hence seven successes from eight
    // calls.
    for (const std::string suffix : {"iap3", "adticket1", "adticket2", "noads7", "removeadsplus",
                                     "offlinemanager", "marketingexpert", "iap7"}) {
        MyIAPManager::Instance().Purchase("velmorad" + suffix);
    }
    EXPECT_EQ(spy.Take().size(), 7u);

    game.RestartAfter();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 650);
    // The two ticket packs add up, 10 + 25.
    EXPECT_EQ(NoAdsMgr::Instance().ADTicketCount(), 35);
    // The seven-day period runs on beside the permanent removal, which does not clear it.
    EXPECT_NEAR(NoAdsMgr::Instance().GetLimitTime(), 7 * 86400, 5);
    EXPECT_TRUE(NoAdsMgr::Instance().IsRemoveADPlus());
    EXPECT_TRUE(OfflineMgr::Instance().OfflineManager());
    EXPECT_TRUE(OfflineMgr::Instance().MarketingExpert());
}

}  // namespace
}  // namespace ham
