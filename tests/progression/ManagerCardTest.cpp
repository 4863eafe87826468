/*
 * Checks how manager cards gain levels, act in the world where they are placed, and are drawn and
 * listed, and what further positions cost. Copies are added and positions bought through the
 * manager directly, without windows. Restarts in between show that levels, assignments and
 * positions are saved; the helpers look everything up anew, so they can be used after one.
 */
#include "progression/Fixtures.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham::progression_test {
namespace {

ManagerCardMgr& Cards() {
    return ManagerCardMgr::Instance();
}
ManagerCardInfo& Card(int index) {
    return *Cards().GetCardInfo(index);
}
float StunBonus() {
    return Cards().GetSkillEffect(ManagerCardType::Sand, ManagerCardSkill::Efficient);
}

TEST(ManagerCards, CopiesUnlockThenRaiseLevelsUpToTheLast) {
    GameDriver game{AfterTutorial()};
    BusSpy spy{SendType::MgrCardCountChange, SendType::MgrCardUpgrade, SendType::MissionValueAdd};
    // One copy unlocks the card, 3 raise it to level 2, 6 to level 3, and 2 are left over. Mission
    // value 301 is thus counted three times: for the unlock and for both levels.
    Card(1001).AddEXP(1 + 3 + 6 + 2);
    const auto levelUp = Pair(SendType::MgrCardUpgrade, 0);
    const auto counted = Pair(SendType::MissionValueAdd, 301);
    EXPECT_THAT(spy.Take(), ElementsAre(Pair(SendType::MgrCardCountChange, 0),
                                        Pair(SendType::MissionValueAdd, 302), counted, levelUp,
                                        counted, levelUp, counted));

    game.RestartAfter();
    EXPECT_EQ(Card(1001).Lv(), 3);
    EXPECT_EQ(Card(1001).Exp(), 2);
    // Added to the 2 spare copies this exceeds the range of int, yet the card must stop at level
    // 30.
    Card(1001).AddEXP(std::numeric_limits<int>::max());
    EXPECT_EQ(Card(1001).Lv(), 30);
    EXPECT_EQ(Card(1001).NextRefLv(), nullptr);
}

TEST(ManagerCards, ActOnlyWhereAndWhileTheyArePlaced) {
    GameDriver game{WithManager(AfterTutorial(), 1003, 5)};
    // Level 5 is four steps above level 1: 0.15 + 4 * 0.02 = 0.23.
    EXPECT_FLOAT_EQ(StunBonus(), 0.1f + 0.05f + 4 * 0.02f);
    EXPECT_EQ(Cards().GetSkillEffect(ManagerCardType::AutoArea, ManagerCardSkill::Efficient), 0);

    Card(1001).AddEXP(1);
    BusSpy spy{SendType::MgrCardAssignChange};
    Cards().GetWorldGroup(1)->GetManagerPosInfos()[0].AssignMgr(1001);
    // Replacing the card in an occupied position sends two messages.
    EXPECT_EQ(spy.Take().size(), 2u);
    game.RestartAfter();
    EXPECT_EQ(StunBonus(), 0.1f);
    WorldMgr::Instance().ChangeWorld(2);
    EXPECT_EQ(StunBonus(), 0);
}

TEST(ManagerCards, PositionsGetDearer) {
    GameDriver game{AfterTutorial().With("Diamond", 50 + 70 + 89)};
    for (int i = 0; i < 3; ++i) Cards().GetWorldGroup(1)->AddPos();
    // Only 50 and 70 are paid: 209 - 120 = 89, and the third position costs more than that, so it
    // is refused.
    EXPECT_EQ(Diamonds(), 89);
    game.RestartAfter();
    EXPECT_EQ(Cards().GetWorldGroup(1)->GetManagerPosInfos().size(), 6u);
    EXPECT_EQ(Cards().GetWorldGroup(2)->GetPosCost(), 50);
}

TEST(ManagerCards, NoPositionIsSoldThatARestartWouldDrop) {
    GameDriver game{AfterTutorial().With("Diamond", 9000).With("MGR_CARD_POS_COUNT_KEY_1", 999)};
    Cards().GetWorldGroup(1)->AddPos();
    EXPECT_EQ(Diamonds(), 9000);
}

TEST(ManagerCards, ADrawTakesEachCardOnceAtMost) {
    GameDriver game{AfterTutorial()};
    // Nine epic cards are asked for but no card may repeat, so the draw returns fewer than
    // requested.
    EXPECT_THAT(Cards().GetChestManagerCardList(
                    {{ManagerCardRarity::None, 2}, {ManagerCardRarity::Epic, 9}}),
                testing::UnorderedElementsAre(2003, 2004, 3002));
}

TEST(ManagerCards, ListsPutTheRarestFirstAndTheFullListTheUnlocked) {
    GameDriver game{WithManager(AfterTutorial(), 1002, 1)};
    // Card 1002 is the unlocked one, yet it comes last here; only the full list moves it to the
    // front.
    EXPECT_THAT(Cards().GetTypeList(ManagerCardType::Sand),
                ElementsAre(&Card(1003), &Card(1001), &Card(1002)));
    const auto all = Cards().GetTypeList(ManagerCardType::All);
    EXPECT_EQ(all[0], &Card(1002));
    EXPECT_EQ(all[1]->RefCard().Rarity, ManagerCardRarity::Epic);
}

}  // namespace
}  // namespace ham::progression_test
