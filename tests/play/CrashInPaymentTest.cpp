#include <gmock/gmock.h>
#include <cctype>
#include <set>

#include "play/Payments.h"
#include "progression/Holdings.h"

// A listener of a payment's messages brings the game down: the disk, as the dying process left
// it, holds the payment whole or not at all.
namespace ham::progression_test {
namespace {

class CrashInPayment : public testing::TestWithParam<Payment> {};

TEST_P(CrashInPayment, LeavesItWholeOrUndoneAtEachOfItsMessages) {
    const Payment& payment = GetParam();
    std::optional<Holdings> undone, whole;
    int messages = 0;
    // What the disk holds after a crash just before the payment, and one just after it.
    {
        GameDriver game{payment.setup};
        payment.prepare(game);
        game.CrashAndRestart();
        undone.emplace();
    }
    {
        GameDriver game{payment.setup};
        payment.prepare(game);
        const int before = game.MessagesSent();
        payment.pay(game);
        messages = game.MessagesSent() - before;
        game.CrashAndRestart();
        whole.emplace();
    }
    ASSERT_NE(whole, undone);

    for (int nth = 1; nth <= messages; ++nth) {
        GameDriver game{payment.setup};
        payment.prepare(game);
        game.CrashAt(nth);
        payment.pay(game);
        ASSERT_TRUE(game.HasCrashed());
        const SendType at = *game.CrashedOn();
        game.KillAndRestart();
        // Exactly: the runs are alike up to the crash, and the plant sells nothing in a payment's
        // few frames.
        const Holdings found;
        EXPECT_TRUE(found == *undone || found == *whole)
            << "At message " << nth << " of " << messages << ", the message "
            << static_cast<int>(at) << ", the disk held " << testing::PrintToString(found)
            << "\nUndone: " << testing::PrintToString(*undone)
            << "\nWhole: " << testing::PrintToString(*whole);
    }
}

// The payments whose changes are all made in the call that pays, with no frame between.
const std::set<std::string_view> kMadeAtOnce{
    "an upgrade",    "a world",         "a research finished at once", "a manager position",
    "another offer", "diamonds bought", "the offline manager bought",
};

// The game comes down in the midst of a payment, before its batch has ended: the disk holds the
// game as it was just before the payment, sales since the last save included.
TEST(CrashInPaymentsMidst, LeavesItUndoneAndKeepsWhatCameBefore) {
    for (const Payment& payment : kPayments) {
        if (!kMadeAtOnce.contains(payment.name)) continue;
        SCOPED_TRACE(payment.name);
        GameDriver game{payment.setup};
        struct : Tracked {
            std::optional<double> coins;
        } saved;
        Send::RegisterMsg(SendType::SaveData, &saved, [&] { saved.coins = game.Coins(); });
        payment.prepare(game);
        // Past a save in play, with the plant selling on since.
        ASSERT_TRUE(game.RunUntil([&] { return saved.coins && game.Coins() > *saved.coins; }, 300));
        const Holdings before;
        {
            const Send::Batch midst;
            payment.pay(game);
            ASSERT_NE(Holdings{}, before);
            game.Crash();
        }
        game.KillAndRestart();
        EXPECT_EQ(Holdings{}, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, CrashInPayment, testing::ValuesIn(kPayments),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace ham::progression_test
