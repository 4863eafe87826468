#include "host/InputEvents.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

TEST(InputEvents, ArriveInPixelsFromTheBottomLeftOnADenseScreen) {
    GameDriver game{EmptyScene()};
    const auto report = [](const SDL_Event& event) { ReportInput(event, {400, 800}, {800, 1600}); };
    report({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    report(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}});
    report({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.75f}});
    game.Step();

    const auto touches = Input::Instance().Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, Vec2(200, 1200));
    EXPECT_EQ(touches[1].position, Vec2(400, 400));
}

}  // namespace
}  // namespace ham
