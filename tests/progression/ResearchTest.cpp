/*
 * Takes research nodes of world 1 from start to claim, at the level of ResearchMgr and without
 * windows. A node that has run out stays in the queue until Unlock claims it; only then does its
 * profit count and do the nodes behind it open.
 */
#include "progression/Fixtures.h"
#include "progression/research/ResearchMgr.h"

namespace ham::progression_test {
namespace {

using enum ResearchArea;
using enum ResearchSkillType;

ResearchInfo& Study(int index) {
    return *ResearchMgr::Instance().GetInfo(1, index);
}
ResearchInfo* Queued() {
    return ResearchMgr::Instance().GetGroup(1)->CurResearch();
}

TEST(Research, RunsOutAndCountsOnlyOnceClaimed) {
    // Exactly the price of node 101, so starting it leaves 0 coins.
    GameDriver game{AfterTutorial().With("Gold_1", "100")};
    BusSpy spy{SendType::ResearchComplete, SendType::ResearchUnlock};
    ASSERT_EQ(Study(101).State(), ResearchState::CanUnlock);

    Study(101).StartResearch();
    EXPECT_EQ(Coins(), 0);
    Tick(game, 59);
    EXPECT_THAT(spy.Take(), IsEmpty());
    // The node takes a minute: 59 ticks brought no message, and these three carry it past the end.
    Tick(game, 3);
    EXPECT_THAT(spy.Take(), ElementsAre(Pair(SendType::ResearchComplete, 101)));
    // Finished but unclaimed, the node gives no profit yet and still blocks 102.
    EXPECT_EQ(ResearchMgr::Instance().GetProfit(1, Factory, ProductSpeed), 0);
    EXPECT_EQ(Study(102).State(), ResearchState::Lock);

    Study(101).Unlock();
    EXPECT_EQ(Queued(), nullptr);
    EXPECT_EQ(Study(102).State(), ResearchState::CanUnlock);
    game.RestartAfter();
    EXPECT_EQ(ResearchMgr::Instance().GetProfit(1, Factory, ProductSpeed), 0.1f);
}

TEST(Research, FinishedWhileClosedHoldsTheQueue) {
    GameDriver game{AfterTutorial()};
    Study(201).StartResearch();
    // The node runs out while the game is closed, yet it keeps its place in the queue until it is
    // claimed.
    game.RestartAfter(1h);
    EXPECT_EQ(Study(201).State(), ResearchState::ResearchComplete);
    EXPECT_EQ(Queued(), &Study(201));
}

TEST(Research, ProfitsAddUpWithinOneTreeOfOneWorld) {
    GameSetup setup = AfterTutorial();
    for (const int node : {101, 104, 105})
        setup.save[fmt::format("RESEARCH_UNLOCK_KEY_1_{}", node)] = 1;
    GameDriver game{setup};
    ResearchMgr& research = ResearchMgr::Instance();
    // A sum over several claimed nodes, hence the tolerance for float rounding.
    EXPECT_FLOAT_EQ(research.GetProfit(1, Factory, ProductSpeed), 0.25f);
    EXPECT_EQ(research.GetProfit(1, Factory, ForkliftLoadTime), 0.5f);
    EXPECT_EQ(research.GetProfit(1, Sand, ProductSpeed), 0);
    EXPECT_EQ(research.GetProfit(2, Factory, ProductSpeed), 0);
    EXPECT_EQ(research.GetLockInfoWithSkill(1, Factory, ProductSpeed), &Study(110));
    EXPECT_EQ(research.GetLockInfoWithSkill(1, Factory, None), nullptr);
}

TEST(Research, ASkipCostsByTheStartedMinuteAndNeverPaysOut) {
    GameDriver game{AfterTutorial().With("Diamond", 10)};
    ResearchInfo& node = Study(102);
    node.StartResearch();
    const auto costAfter = [&](int seconds) {
        Tick(game, seconds);
        // The result is dropped: the call is there to bring the node up to date before its cost is
        // read.
        node.GetTimeProgress();
        return node.GetSkipCost();
    };
    // The cost is 4 diamonds for each minute begun of the time left, so crossing a minute between
    // 119 and 121 seconds takes it from 8 to 4.
    EXPECT_EQ(costAfter(119), 8);
    EXPECT_EQ(costAfter(2), 4);

    node.ReduceTime();
    EXPECT_EQ(node.GetTimeProgress(), 1);
    node.Skip();
    // The time was already used up, but the skip still takes 4 of the 10 diamonds; it must never
    // add any.
    EXPECT_EQ(Diamonds(), 6);
    EXPECT_EQ(node.State(), ResearchState::Unlock);
}

}  // namespace
}  // namespace ham::progression_test
