/*
 * Lays out and paints UI templates on a 720 by 1280 screen and compares boxes, painted areas and
 * glyphs with numbers worked out by hand. Show() spawns under the shared canvas and runs a frame,
 * so layout has settled before Sides() or Painted() reads it. The TextLayout tests need no game
 * and call the layout function directly with a style and a box.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Typeface.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteBurst.h"
#include "engine/ui/UiSystem.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

using testing::HasSubstr;

class UiLayout : public testing::Test {
protected:
    Node* Show(const std::string& yaml) {
        Node* node = game.Spawn(yaml, canvas);
        game.Step();
        return node;
    }

    /// Left, bottom, right and top in whole pixels, which are units on this screen.
    static std::array<int, 4> Sides(Box box) {
        const glm::ivec4 sides = glm::round(Vec4(box.min, box.max));
        return {sides.x, sides.y, sides.z, sides.w};
    }
    static std::array<int, 4> Sides(const Node* node) {
        return Sides(UiSystem::Instance().ScreenBoxOf(*node));
    }

    static UiDrawList Draw() {
        UiDrawList list;
        UiSystem::Instance().Draw(list);
        return list;
    }

    static std::array<int, 4> Painted() {
        // Starts inside out, so the first vertex sets both corners.
        Box bounds{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
        for (const UiVertex& vertex : Draw().vertices) {
            // Vertex positions run from -1 to 1 and are mapped to pixels of the current screen.
            const Vec2 pixel = (Vec2(vertex.position) + 1.0f) * Screen::Instance().size / 2.0f;
            bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        }
        return Sides(bounds);
    }

    GameDriver game{{.scene = "", .screen = {720, 1280}}};
    // Must stay below game, since members are built in the order they are declared.
    Node* canvas = game.Spawn("Canvas: {}");
};

TEST_F(UiLayout, AnchorsHoldWhenTheScreenChangesShape) {
    Node* window = Show(R"(
/Bar: {Rect: {anchor: fill-top, height: 100, margin: [10, 0, 30, 0], pos: [0, -5]}}
/Bar/Group/Icon: {Rect: {anchor: right, size: 50, pos: [-10, 0]}, hidden: true})");
    Node* icon = window->Find("Bar/Group/Icon");
    // Left 0 + 10, right 720 - 30, top 1280 - 5, and the bottom 100 below that.
    EXPECT_EQ(Sides(window->Find("Bar")), (std::array{10, 1175, 690, 1275}));

    Screen::Instance().size = {960, 1280};
    game.Step();
    icon->SetActive(true);
    // The icon was hidden during the resize and is read without another frame, so its box must be
    // right at once. Bar now ends at 960 - 30 = 930 and the icon 10 before it, as if Group had
    // Bar's box.
    EXPECT_EQ(Sides(icon), (std::array{870, 1200, 920, 1250}));

    // The smaller of 360 / 720 and 840 / 1280 sets the scale: a unit is half a pixel, and the
    // canvas measures 720 by 1680 units.
    Screen::Instance().size = {360, 840};
    game.Step();
    EXPECT_EQ(Sides(window->Find("Bar")), (std::array{5, 788, 345, 838}));
    // The canvas is 10 world units high around 0, and Bar hangs 5 of its 1680 units below the top.
    EXPECT_NEAR(window->Find("Bar")->Position().y, 5 - 5 * 10 / 1680.0f, 1e-4);
    // Half of 690 - 10: the icon's position is its right edge, not its middle.
    EXPECT_NEAR(Canvas::WorldToScreen(icon->Position()).x, 340, 0.01);
}

TEST_F(UiLayout, ReparentingAndCopyingKeepTheRightPlacement) {
    Node* window = Show(R"(
/Small: {Rect: {size: 200}, /Dot: {Rect: {anchor: top-left, size: 10, pos: [5, -5]}}}
/Large: {Rect: {size: 400}})");
    Node* dot = window->Find("Small/Dot");
    const auto inSmall = Sides(dot);
    EXPECT_EQ(Sides(Scene::Instance().Instantiate(*dot, dot->Parent())), inSmall);

    dot->SetParent(window->Find("Large"), Keep::World);
    EXPECT_EQ(Sides(dot), inSmall);
    // Small's top left corner is at (260, 740) and Large's at (160, 840), so the same spot lies
    // 100 further in on both axes.
    EXPECT_EQ(dot->Get<Rect>()->AnchoredPosition(), Vec2(105, -105));

    dot->SetParent(window->Find("Small"), Keep::Local);
    EXPECT_EQ(dot->Get<Rect>()->AnchoredPosition(), Vec2(105, -105));
}

TEST_F(UiLayout, NestedGroupsSettleInOneFrameAndFreezeWhenDisabled) {
    Node* column = Show(R"(
Rect: {anchor: top, width: 300}
ColumnLayout: {spacing: 10, padding: 20, fit: true}
/Head: {Rect: {anchor: fill-top, height: 50}}
/Grid:
  Rect: {width: 210}
  GridLayout: {cell: 100, spacing: 10, fit: true}
  /Cell$i: {repeat: {count: 3}, Rect: {}}
/Foot: {Rect: {size: [100, 30]}})");
    // Down from 1280 come padding 20, Head 50 and spacing 10, so Grid starts at 1200. Its width of
    // 210 holds two cells and a gap, and the third cell is centred in a row of its own. The height
    // is 20 + 50 + 10 + 210 + 10 + 30 + 20 = 350.
    EXPECT_EQ(Sides(column->Find("Head")), (std::array{210, 1210, 510, 1260}));
    EXPECT_EQ(Sides(column->Find("Grid/Cell1")), (std::array{365, 1100, 465, 1200}));
    EXPECT_EQ(Sides(column->Find("Grid/Cell2")), (std::array{310, 990, 410, 1090}));
    EXPECT_EQ(column->Get<Rect>()->Height(), 350);

    column->Find("Grid/Cell0")->SetActive(false);
    column->Find("Head")->SetSiblingIndex(2);
    game.Step();
    // Grid now comes first and is one row high, so Foot's top is 1260 - 100 - 10 = 1150.
    EXPECT_EQ(Sides(column->Find("Foot")), (std::array{310, 1120, 410, 1150}));

    column->Get<LayoutGroup>()->SetEnabled(false);
    column->Find("Grid")->SetActive(false);
    game.Step();
    // Still 20 + 100 + 10 + 30 + 10 + 50 + 20 from the last layout: a disabled group does not
    // react to Grid being hidden.
    EXPECT_EQ(column->Get<Rect>()->Height(), 240);
}

TEST_F(UiLayout, AnIconAndItsTextStayCentredTogether) {
    Node* button = Show("use: ui/Kit/IconButton");
    int lastLeft = 720;
    for (const char* text : {"5", "12.5K", "Add 5 minutes"}) {
        button->Find("layout/Text")->Get<Label>()->SetText(text);
        game.Step();
        const int left = Sides(button->Find("layout/Image"))[0];
        // The icon's left and the text's right are equally far from the middle at 360, so they add
        // up to 720.
        EXPECT_NEAR(left + Sides(button->Find("layout/Text"))[2], 720, 1) << text;
        EXPECT_LT(left, lastLeft);
        EXPECT_GT(left, Sides(button)[0]);
        lastLeft = left;
    }
}

TEST_F(UiLayout, PaintsWhatFillsAndClipsLeave) {
    // The box covers 260 to 460 by 590 to 690. A radial quarter is the upper right one. The coin
    // stays square, and its shadow adds 8 below. One percent of the bar would be 2 pixels, yet it
    // is painted 24 wide. The big image is cut to the scroll view.
    const std::pair<const char*, std::array<int, 4>> cases[]{
        {"Image: {amount: 0.25}", {260, 590, 310, 690}},
        {"Image: {amount: 0.5, fill: Down}", {260, 640, 460, 690}},
        {"Image: {amount: 0.25, fill: Radial}", {360, 640, 460, 690}},
        {"Image: {sprite: icon_coin, shadow: ink}", {310, 582, 410, 690}},
        {"Image: {sprite: kit_bar_fill, amount: 0.01}", {260, 590, 284, 690}},
        {"ScrollView: {}, /Big: {Rect: {anchor: top, size: 900}, Image: {}}", {260, 590, 460, 690}},
    };
    for (const auto& [yaml, sides] : cases) {
        Node* node = Show(fmt::format("{{Rect: {{size: [200, 100]}}, {}}}", yaml));
        EXPECT_EQ(Painted(), sides) << yaml;
        node->Destroy();
    }
}

TEST_F(UiLayout, AlphaGroupsMultiplyAndEmptyImagesPaintNothing) {
    Node* node = Show("{AlphaGroup: {alpha: 0.5}, /A: {AlphaGroup: {alpha: 0.5}, Image: {}}}");
    EXPECT_EQ(Draw().polygons.at(0).brush.color.a, 0.25f);

    auto* image = node->GetBelow<Image>();
    // NaN compares false with everything, so a plain range check can let it through.
    image->SetFillAmount(NAN);
    EXPECT_TRUE(Draw().polygons.empty());
    image->SetFillAmount(1);
    image->SetSprite(nullptr);
    EXPECT_TRUE(Draw().polygons.empty());
}

TEST_F(UiLayout, ABurstShowsOnlyWhileItPlays) {
    auto* burst = Show("SpriteBurst: {sprite: icon_coin, count: 5}")->Get<SpriteBurst>();
    EXPECT_TRUE(Draw().polygons.empty());
    burst->Play();
    game.Run(0.3f);
    EXPECT_EQ(Draw().polygons.size(), 5u);
    game.Run(0.4f);
    EXPECT_TRUE(Draw().polygons.empty());
}

TEST_F(UiLayout, TheKitHasNoFaultsAndTheCheckFindsThem) {
    EXPECT_THAT(FindUiFaults(Show("use: ui/Kit/Sampler")), testing::IsEmpty());
    // One fault per bad node, in template order: text too long for its box, small letters, a label
    // on top of Tiny, a button 60 high, and one centred at x 740 on a screen 720 wide. The hidden
    // button is not reported.
    EXPECT_THAT(FindUiFaults(Show(R"(
/Long: {Rect: {size: [80, 30], pos: [0, 300]}, Label: {text: Far too long for this}}
/Tiny: {Rect: {pos: [0, 100]}, Label: {text: Hi, size: 16}}
/Over: {Rect: {pos: [5, 100]}, Label: {text: Hi}}
/Thin: {Rect: {size: [200, 60]}, Button: {}}
/Gone: {Rect: {pos: [380, 0]}, Button: {}}
/Hidden: {Rect: {size: 5}, Button: {}, hidden: true})")),
                testing::ElementsAre(HasSubstr("Long"), HasSubstr("Tiny"), HasSubstr("Over"),
                                     HasSubstr("Thin"), HasSubstr("Gone")));
}

TEST(TextLayout, WrapsAtBlanksThenShrinks) {
    const TextStyle style{.size = 40, .align = {0, 1}, .wrap = true, .minSize = 20};
    const TextLayout roomy = TextLayout::Of("Hams leave", style, {130, 200});
    EXPECT_EQ(roomy.size, 40);
    // Glyph 4 opens the second line at the left edge. The lines are 46 apart, 1.15 times the size.
    EXPECT_EQ(roomy.glyphs.at(4).pen.x, 0);
    EXPECT_NEAR(roomy.glyphs.at(0).pen.y - roomy.glyphs.at(4).pen.y, 46, 0.01);

    const TextLayout tight = TextLayout::Of("Hams leave", style, {130, 40});
    EXPECT_TRUE(tight.fits);
    EXPECT_LT(tight.size, 40);

    const TextLayout hopeless = TextLayout::Of("Hams leave", style, {20, 20});
    EXPECT_FALSE(hopeless.fits);
    // Shrinking stops at minSize, and fits reports that the text is still too big.
    EXPECT_EQ(hopeless.size, 20);
}

TEST(TextLayout, CentresCapitalsInTheBox) {
    const PlacedGlyph h = TextLayout::Of("H", {.size = 50}, {100, 80}).glyphs.at(0);
    // Glyph bounds are relative to the font size, so they are scaled before the pen is added.
    const Vec2 middle = h.pen + (h.glyph->min + h.glyph->max) * h.size / 2.0f;
    EXPECT_LT(glm::distance(middle, Vec2(50, 40)), 1.5f);
}

TEST(TextLayout, ReadsNestedTagsAndSurvivesBrokenOnes) {
    const auto glyphs = [](std::string_view text) {
        return TextLayout::Of(text, {.size = 30}, Vec2(5000)).glyphs;
    };
    // The tags close crosswise: the colour ends while the size is still open. The last letter is
    // two bytes but one glyph.
    const auto tagged = glyphs("a<color=#FF0000>b<size=60>c</color>d</size>é");
    ASSERT_EQ(tagged.size(), 5u);
    EXPECT_EQ(tagged[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tagged[2].size, 60);
    EXPECT_EQ(tagged[3].color, std::nullopt);
    EXPECT_EQ(tagged[4].size, 30);

    // A lone < and an unknown tag show as written; stray closing tags and tags with unusable
    // values vanish. The last text breaks off inside a three-byte character, and its two bytes
    // become one glyph.
    const std::pair<const char*, size_t> broken[]{
        {"1<2", 3},         {"<b>", 3},       {"</size></color>a", 1},
        {"<size=nan>a", 1}, {"<color=>a", 1}, {"a\xE2\x82", 2}};
    for (const auto& [text, count] : broken) EXPECT_EQ(glyphs(text).size(), count) << text;
}

}  // namespace
}  // namespace ham
