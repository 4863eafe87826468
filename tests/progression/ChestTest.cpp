#include "progression/Fixtures.h"
#include "progression/chests/ChestMgr.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham::progression_test {
namespace {

ChestMgr& Chests() {
    return ChestMgr::Instance();
}
ChestInfo& Chest(ChestRarity rarity) {
    return *Chests().GetInfo(rarity);
}

/// Every copy that has ever been paid.
int CopiesOwned() {
    int copies = 0;
    for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetCardList(true)) {
        copies += 1 + card->Exp();
        for (int level = 2; level <= card->Lv(); ++level) {
            copies += ManagerCardMgr::Instance().GetRefLv(card->RefCard().Rarity, level)->Exp;
        }
    }
    return copies;
}

TEST(Chests, SharesArePositiveAndAddUpEvenWithAWildSpread) {
    GameSetup setup = AfterTutorial();
    setup.assets["refdata/chest.txt"] =
        "-\nIndex\tChestRarity\tBaseCost\tCardCount\tMgrCount\tCashRewardTime\tIconStr\tCardRarityL"
        "ist\tCardLuckList\tCardNormalList\tOffset\n"
        "1\tRare\t5\t10\t3\t2\tchest_rare\tCommon;Rare\t1;2\t2;1\t1\n"
        "2\tEpic\t5\t10\t3\t0\tchest_epic\tCommon\t3\t3\t9\n";
    GameDriver game{setup};
    for (int draw = 0; draw < 200; ++draw) {
        const auto rare = Chest(ChestRarity::Rare).GetRewardList();
        ASSERT_EQ(rare.size(), 4u);
        EXPECT_NEAR(rare[0].RewardCount(), 3, 1);
        EXPECT_EQ(rare[0].RewardCount() + rare[1].RewardCount() + rare[2].RewardCount(), 10);
        EXPECT_DOUBLE_EQ(rare[3].RewardCount(), Income() * 120);

        double copies = 0;
        for (const ChestRewardData& reward : Chest(ChestRarity::Epic).GetRewardList()) {
            EXPECT_GT(reward.RewardCount(), 0);
            copies += reward.RewardCount();
        }
        EXPECT_EQ(copies, 10);
    }
}

TEST(Chests, ASpentChestIsPaidInFullAndOnce) {
    GameDriver game{AfterTutorial().With("Diamond", 59)};
    ChestInfo& rare = Chest(ChestRarity::Rare);
    for (int i = 0; i < 3; ++i) rare.BuyChest();
    EXPECT_EQ(Diamonds(), 19);

    rare.OpenChest(false);
    EXPECT_EQ(CopiesOwned(), 0);
    Chests().OpenedRewards()[0].Pay();
    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(CopiesOwned(), 18);
    Chests().OpenedRewards()[1].Pay();
    rare.OpenChest(false);
    rare.OpenChest(false);
    game.RestartAfter();
    EXPECT_EQ(CopiesOwned(), 36);
    EXPECT_NEAR(Coins(), 2 * Income() * 300, 1);
}

TEST(Chests, TheAllowanceIsRenewedAtTheFirstStartOfADay) {
    GameDriver game{AfterTutorial()};
    for (int i = 0; i < 6; ++i) Chests().GetFreeChest();
    game.Run(3);
    game.RestartAfter(1h);
    game.WallClock().now += 24h;
    game.Run(3);
    EXPECT_EQ(Chests().FreeCount(), 0);
    EXPECT_EQ(Chest(ChestRarity::Free).ChestCount(), 5);
    game.RestartAfter(72h);
    EXPECT_EQ(Chests().FreeCount(), 5);
}

TEST(Chests, TheFreeManagerChestTeachesThenComesEveryFiveMinutes) {
    GameDriver game{WithManager(AfterTutorial(), 2001, 1).With("MGR_TUTORIAL_KEY", 1)};
    EXPECT_TRUE(Chests().CanGetFreeMgrChest());
    Chests().OpenFreeMgrChest();
    ASSERT_EQ(Chests().OpenedRewards().size(), 1u);
    EXPECT_EQ(Chests().OpenedRewards()[0].RewardID(), 3005);
    EXPECT_EQ(ManagerCardMgr::Instance().TutorialType(), MgrTutorialType::HireMgr);

    Tick(game, 299);
    EXPECT_FALSE(Chests().CanGetFreeMgrChest());
    Tick(game, 1);
    EXPECT_TRUE(Chests().CanGetFreeMgrChest());

    int newFaces = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const int card = Chest(ChestRarity::FreeMgr).GetRewardList()[0].RewardID();
        ASSERT_EQ(RefManagerCard::GetRef(card)->Rarity, ManagerCardRarity::Common);
        newFaces += card != 2001;
    }
    EXPECT_NEAR(newFaces, 200, 60);
}

}  // namespace
}  // namespace ham::progression_test
