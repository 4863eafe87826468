#include "host/StartFailure.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace ham {
namespace {

// Where no display can show the box, a start that fails says why on standard error alone, at once.
TEST(StartFailureDeathTest, WithoutADisplayItSaysWhyOnStandardErrorAndGoesOn) {
    const auto report = [] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        ReportStartFailure("The game is already running.");
        std::exit(EXIT_FAILURE);
    };
    EXPECT_EXIT(report(), testing::ExitedWithCode(EXIT_FAILURE),
                testing::Eq("Hamworks cannot run. The game is already running.\n"));
}

}  // namespace
}  // namespace ham
