#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "support/GameDriver.h"

// Tests that play as a player does, on a small phone's screen and on a common one's.
namespace ham::progression_test {

inline const Vec2 kPhoneScreens[] = {{540, 960}, {1080, 1920}};

/// A suite whose tests play on each of the phone screens, instantiated as
/// `INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::ValuesIn(kPhoneScreens), ScreenName)`.
class OnPhoneScreens : public testing::TestWithParam<Vec2> {
protected:
    GameSetup OnScreen(GameSetup setup) const {
        setup.screen = GetParam();
        return setup;
    }
};

inline std::string ScreenName(const testing::TestParamInfo<Vec2>& info) {
    return fmt::format("{:.0f}x{:.0f}", info.param.x, info.param.y);
}

}  // namespace ham::progression_test
