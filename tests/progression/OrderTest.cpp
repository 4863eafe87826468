/*
 * Takes orders through their states, from offer to running, done or out of time, and checks the
 * goods, the countdown and the diamonds at each. Goods arrive as AddOrder messages and time passes
 * through Tick, so both are exact; BusSpy records what the orders announce. The later tests draw
 * many random offers and compare the set of distinct ones with a computed list.
 */
#include <set>

#include "progression/Fixtures.h"
#include "progression/orders/OrderMgr.h"

namespace ham::progression_test {
namespace {

// This is the order of the world now shown, so the same call gives another order after
// ChangeWorld. The pointer is not checked.
OrderInfo& Order() {
    return *OrderMgr::Instance().CurOrderInfo();
}
void Deliver(int goods) {
    Send::SendMsg(SendType::AddOrder, goods);
}

TEST(Orders, TheFirstIsAcceptedDeliveredAndPaidOnce) {
    GameDriver game{AfterTutorial()};
    // Neither these goods nor the ticks after them may count, as the order is not accepted yet: it
    // starts with its full 180 seconds and ends at 17 goods.
    Deliver(99);
    Tick(game, 90);
    Order().AcceptOrder();
    EXPECT_EQ(Order().RemainTime(), 180);
    Deliver(14);
    EXPECT_TRUE(OrderMgr::Instance().IsInOrder(1));
    Deliver(3);
    // 14 + 3 = 17 completes the order, so this second delivery is dropped.
    Deliver(3);
    EXPECT_EQ(Order().CurBrick(), 17);

    Order().AddMinute();  // a late ad
    ASSERT_EQ(Order().State(), OrderState::Done);
    BusSpy spy{SendType::OrderComplete, SendType::MissionValueAdd};
    Order().GetReward();
    // The second call must pay nothing and send nothing: the spy sees one pair of messages and the
    // diamonds stay at 5.
    Order().GetReward();
    EXPECT_THAT(spy.Take(), ElementsAre(Pair(SendType::OrderComplete, 5),
                                        Pair(SendType::MissionValueAdd, 502)));
    EXPECT_EQ(Diamonds(), 5);
    // Extending a paid order must not bring it back.
    Order().AddMinute();
    EXPECT_EQ(Order().State(), OrderState::Idle);
}

TEST(Orders, TimeRunsOnlyInPlayInItsWorldAndAnAdExtendsIt) {
    GameDriver game{AfterTutorial()};
    Order().AcceptOrder();
    Deliver(4);
    Tick(game, 100);
    WorldMgr::Instance().ChangeWorld(2);
    game.RestartAfter();
    Tick(game, 500);
    WorldMgr::Instance().ChangeWorld(1);
    // Neither 500 ticks in world 2 nor 5 hours closed touch the countdown: 180 - 100 leaves 80.
    game.RestartAfter(5h);
    EXPECT_NEAR(Order().RemainTime(), 80, 1);

    Tick(game, 80);
    ASSERT_EQ(Order().State(), OrderState::OutTime);
    // Extending an order that ran out sets it running again with 300 seconds, and the 4 goods
    // already delivered are kept.
    Order().AddMinute();
    EXPECT_EQ(Order().State(), OrderState::Doing);
    EXPECT_EQ(Order().RemainTime(), 300);
    EXPECT_EQ(Order().CurBrick(), 4);
}

TEST(Orders, ACrashKeepsTheCountdownAndThePlantsCountsAsAPauseDoes) {
    const std::pair<const char*, std::function<void(GameDriver&)>> ends[] = {
        {"killed in the background", [](GameDriver& game) { game.PauseAndKill(); }},
        {"crash", [](GameDriver& game) { game.CrashAndRestart(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        GameDriver game{AfterTutorial()};
        Order().AcceptOrder();
        game.Run(40);
        const int remainTime = Order().RemainTime();
        const int goods = MachineMgr::Instance().GetStation(0)->CurItemCount();
        // Makes sure that the countdown has really moved from 180; otherwise an order reset to its
        // start could pass as a restored one.
        ASSERT_LT(remainTime, 150);

        end(game);
        // The new run may have ticked once already.
        EXPECT_NEAR(Order().RemainTime(), remainTime, 1);
        EXPECT_EQ(MachineMgr::Instance().GetStation(0)->CurItemCount(), goods);
    }
}

TEST(Orders, AnOfferIsReplacedInTimeOrForDiamonds) {
    GameDriver game{AfterTutorial().With("Diamond", 9)};
    BusSpy spy{SendType::RefreshOrder};
    Order().DiamondRandom();
    // A replacement costs 5 diamonds. The first leaves 4 of the 9, too few for this one, so the
    // spy sees a single refresh.
    Order().DiamondRandom();
    EXPECT_EQ(Diamonds(), 4);
    Tick(game, 119);
    EXPECT_EQ(spy.Take().size(), 1u);
    // The 120th tick replaces the offer for free. Take has emptied the spy, so the one message it
    // now holds is new.
    Tick(game, 1);
    EXPECT_EQ(spy.Take().size(), 1u);
}

TEST(Orders, LaterOffersComeInNineKindsAndAManagerFavoursTheEpic) {
    GameDriver game{WithManager(AfterTutorial(), 2004, 16).With("{0}_ORDER_TIMES_1", 1)};
    const float rate = MachineMgr::Instance().CurMachineInfo()->GetSecondBrick();
    using Offer = std::array<int, 4>;
    // The goods are what the plant makes in the given seconds of work, scaled by rarity and cut to
    // a whole number.
    const auto offer = [&](int rarity, int seconds, int diamonds, float factor, float work) {
        return Offer{rarity, seconds, diamonds, static_cast<int>(rate * factor * work)};
    };

    std::set<Offer> seen;
    int epics = 0;
    // Enough draws for all nine kinds to turn up and for the share of epics to settle near its
    // odds.
    for (int i = 0; i < 6000; ++i) {
        Order().RandomOrder();
        seen.insert({static_cast<int>(Order().Rarity()), Order().TargetTime(),
                     Order().TargetReward(), Order().Target()});
        epics += Order().Rarity() == OrderRarity::Epic;
    }
    const float third = 0.33333334f, twoThirds = 0.6666667f;
    // Within a rarity, each minute less pays one diamond more but lowers the work by only 30
    // seconds: 360 seconds ask for 360 of work, 300 for 330 and 240 for 300.
    EXPECT_EQ(seen, (std::set{offer(1, 360, 2, third, 360), offer(1, 300, 3, third, 330),
                              offer(1, 240, 4, third, 300), offer(2, 540, 9, twoThirds, 540),
                              offer(2, 480, 10, twoThirds, 510), offer(2, 420, 11, twoThirds, 480),
                              offer(3, 840, 14, 1, 840), offer(3, 780, 15, 1, 810),
                              offer(3, 720, 16, 1, 780)}));
    // 6000 × 20 / 120 = 1000. Without the manager it would be about 545, well outside the
    // tolerance.
    EXPECT_NEAR(epics, 1000, 150) << "20 in 120, where it is 10 in 110 without the manager";
}

TEST(Orders, AnOrderDrawnWhileAnotherWorldIsShownIsSizedOnItsOwnPlant) {
    GameDriver game{AfterTutorial()
                        .With("WORLD_UNLOCK_KEY_2", 1)
                        .With("1_ForkliftSpeed", 40)
                        .With("2_ForkliftCount", 3)
                        .With("{0}_ORDER_TIMES_2", 1)};
    using Offer = std::array<int, 3>;
    const auto offer = [] {
        return Offer{static_cast<int>(Order().Rarity()), Order().TargetTime(), Order().Target()};
    };
    // The second world drew its order at the start, in the first world.
    WorldMgr::Instance().ChangeWorld(2);
    // Must be read before the loop below, which replaces this order.
    const Offer drawnAway = offer();

    std::set<Offer> drawnAtHome;
    for (int i = 0; i < 300; ++i) {
        Order().RandomOrder();
        drawnAtHome.insert(offer());
    }
    // All nine kinds have been drawn here, so a mismatch in the next check comes from the order's
    // size and not from chance.
    EXPECT_EQ(drawnAtHome.size(), 9u);
    EXPECT_TRUE(drawnAtHome.contains(drawnAway)) << drawnAway[2] << " goods";
}

}  // namespace
}  // namespace ham::progression_test
