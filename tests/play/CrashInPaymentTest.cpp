#include <gmock/gmock.h>
#include <cctype>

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

INSTANTIATE_TEST_SUITE_P(Payments, CrashInPayment, testing::ValuesIn(kPayments),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace ham::progression_test
