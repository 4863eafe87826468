/*
 * Checks that SDL mouse and finger events reach the game at the right pixel, on dense screens and
 * in windows with bands around the picture. The first test compares raw touch positions; the
 * second presses a real button through the whole chain from event to opened window.
 */
#include "host/InputEvents.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "framework/ui/MainWindow.h"
#include "host/Letterbox.h"
#include "monetisation/shop/ShopWindow.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

// The window has two pixels per unit, and y turns over. The mouse at (100, 200) lies 400 pixels
// from the top, so 1600 - 400 gives 1200. The finger comes in fractions: 0.75 of 1600 leaves 400.
// The right button makes no touch.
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

struct Banding {
    glm::ivec2 window;
    Letterbox shown;
};

// GoogleTest finds this by its argument type and uses it to describe a case by its window size.
void PrintTo(const Banding& banding, std::ostream* out) {
    *out << banding.window.x << " x " << banding.window.y;
}

class InABandedWindow : public testing::TestWithParam<Banding> {};

TEST_P(InABandedWindow, TheGameKeepsThePhonesShapeAndAPressReachesWhatItShows) {
    const auto [window, expected] = GetParam();
    const Letterbox shown = Letterbox::For(window);
    EXPECT_EQ(shown.offset, expected.offset);
    EXPECT_EQ(shown.size, expected.size);

    GameSetup setup = AfterTutorial();
    setup.screen = shown.size;
    GameDriver game{setup};
    game.SettleWindows();  // the loading screen has only just gone
    const auto click = [&](Vec2 windowPixel) {
        // SDL counts y from the top, while the game's pixels count from the bottom.
        const Sint32 x = Sint32(windowPixel.x), y = Sint32(float(window.y) - windowPixel.y);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            ReportInput({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}},
                        window, window);
            game.Step();
        }
        game.SettleWindows();
    };

    const Vec2 shop = game.PixelOf(game.Find<MainWindow>("Root/Bottom/Btns/Shop/btnShop"));
    const Vec2 band = Vec2(shown.offset) / 2.0f;
    if (shown.offset.x > 0) click({band.x, shop.y});
    if (shown.offset.y > 0) click({shop.x, band.y});
    EXPECT_FALSE(game.IsOpen<ShopWindow>());
    // PixelOf counts from the corner of the shown picture, so the offset is added to get a window
    // pixel. The band clicks come first, while the shop is still closed.
    click(shop + Vec2(shown.offset));
    EXPECT_TRUE(game.IsOpen<ShopWindow>());
}

// The height may be from 4/3 to 7/3 of the width. At 600 x 340 the picture is 340 * 3/4 = 255
// wide, and half of the remaining 345 rounds down to 172; 440 x 1000 is within the range and has
// no bands.
INSTANTIATE_TEST_SUITE_P(Shapes, InABandedWindow,
                         testing::Values(Banding{{540, 960}, {{0, 0}, {540, 960}}},
                                         Banding{{600, 340}, {{172, 0}, {255, 340}}},
                                         Banding{{280, 1000}, {{0, 173}, {280, 653}}},
                                         Banding{{440, 1000}, {{0, 0}, {440, 1000}}}));

}  // namespace
}  // namespace ham
