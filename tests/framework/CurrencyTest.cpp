/*
 * Tests the purse of coins and diamonds: how amounts are rounded and bounded, what a damaged save
 * reads as, and what is announced on a change. Each case starts a game of its own from a prepared
 * save and works through Wallet; two of the tests also restart the game to see what was stored.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/LocalSave.h"
#include "engine/core/Text.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

CurrencyMgr& Wallet() {
    return CurrencyMgr::Instance();
}

TEST(Currency, ARestartNeverChangesAPurse) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A negative sum and NaN end
    // at 0, infinity at the largest double, and the two long numbers must come back digit for
    // digit.
    const std::pair<double, double> cases[] = {{2.5, 2},
                                               {3.5, 4},
                                               {-7, 0},
                                               {9007199254740991, 9007199254740991},
                                               {1.2345678901234567e300, 1.2345678901234567e300},
                                               {kInfinity, std::numeric_limits<double>::max()},
                                               {std::nan(""), 0}};
    for (const auto& [added, balance] : cases) {
        GameDriver game{AfterTutorial()};
        Wallet().AddCoin(added);
        EXPECT_EQ(Wallet().GetCoin(), balance);
        game.RestartAfter();
        EXPECT_EQ(Wallet().GetCoin(), balance);
    }
}

TEST(Currency, ADamagedBalanceReadsAsNothing) {
    for (const char* saved : {"-5", "inf", "nan", "1e999", "ham"}) {
        GameDriver game{AfterTutorial().With("Gold_1", saved).With("Diamond", -3)};
        EXPECT_EQ(Wallet().GetCoin(), 0) << saved;
        EXPECT_EQ(Wallet().Diamond(), 0);
    }
}

TEST(Currency, TellsTheMissionsWhatWasAskedForAfterThePurseHasChanged) {
    GameDriver game{AfterTutorial().With("CurWorldID", 2)};
    struct : Tracked {
    } owner;
    std::vector<std::string> heard;
    Send::RegisterMsg(SendType::GoldChange, &owner,
                      [&] { heard.push_back(ToText(Wallet().GetCoin())); });
    Send::RegisterMsg(SendType::MissionValueAdd, &owner, [&](const Payload& values) {
        heard.push_back(fmt::format("{} {} {}", ToText(values.Get<MissionType>(0)),
                                    values.Get<double>(1), values.Get<int>(2)));
    });
    Wallet().AddCoin(40.25);
    Wallet().MinusCoin(100);
    // The purse holds 40 and then 0, yet the missions hear the amounts asked for, 40.25 and 100,
    // followed by the world's number, 2.
    EXPECT_THAT(heard, testing::ElementsAre("40", "EarnCash 40.25 2", "0", "SpendCash 100 2"));
}

TEST(Currency, DiamondsStopAtBothEnds) {
    constexpr int kMost = LocalSave::kMostCount;
    GameDriver game{AfterTutorial().With("Diamond", 3)};
    Wallet().MinusDiamond(5);
    EXPECT_EQ(Wallet().Diamond(), 0);
    Wallet().AddDiamond(kMost - 1);
    // One below the limit, adding 10 stops at kMost instead of passing it.
    Wallet().AddDiamond(10);
    game.RestartAfter();
    EXPECT_EQ(Wallet().Diamond(), kMost);
}

}  // namespace
}  // namespace ham
