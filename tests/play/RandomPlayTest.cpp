#include <gmock/gmock.h>

#include "support/RandomPlayer.h"

namespace ham {
namespace {

class RandomPlay : public testing::TestWithParam<uint32_t> {};

// One seed for each kind of save. tools/endurance plays many more, for hours.
TEST_P(RandomPlay, BreaksNothing) {
    SCOPED_TRACE(fmt::format("seed {}", GetParam()));
    RandomPlayer player{GetParam()};
    const RandomPlayer::Tally& tally = player.Play(600);
    EXPECT_GE(tally.windows.size(), 6u) << "the player is not getting about";
    if (HasFailure()) ADD_FAILURE() << player.Describe();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0u, RandomPlayer::kSaveKinds));

}  // namespace
}  // namespace ham
