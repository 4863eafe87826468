/*
 * Checks the helpers that game code shares: number formatting, angles, the pop animation, sprite
 * lookup and the two object pools. A GameDriver has to be alive in each test, since the helpers
 * work on its tables, nodes and clock. The pool tests share a fixture with one small template, and
 * follow a node through being handed out, given back and handed out again.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

// The unit is picked before rounding, so 999.6 becomes 1000 and not 1K, and 999999 becomes 1000K
// and not 1M.
TEST(ToolMgr, WritesAmountsWithTheUnitsOfTheTable) {
    GameDriver game{
        {.assets = {{"refdata/units.txt", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n"}}}};
    const std::pair<double, const char*> cases[]{
        {0, "0"},          {999, "999"},      {999.6, "1000"}, {1000, "1K"},
        {1234.5, "1.23K"}, {999999, "1000K"}, {1.5e6, "1.5M"}, {2e9, "2"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToolMgr::ACNum(amount), text);
    EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(ToolMgr, APriceComesToNoMoreThanTheFigureShown) {
    GameDriver game{
        {.assets = {{"refdata/units.txt", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n"}}}};
    const std::tuple<double, const char*, double> cases[]{
        {7.315, "7", 7},         {2300.00004, "2.3K", 2300},
        {1234.5, "1.23K", 1230}, {3499.9998, "3.5K", 3499.9998},
        {999.6, "1000", 999.6},  {999999, "1000K", 999999},
        {2.0001e9, "2", 2e9},
    };
    for (const auto& [cost, text, price] : cases) {
        EXPECT_EQ(ToolMgr::ACNum(cost), text);
        EXPECT_EQ(ToolMgr::PriceAsShown(cost), price) << cost;
        EXPECT_EQ(ToolMgr::ACNum(price), text) << cost;
    }
}

TEST(ToolMgr, RangesIncludeBothEndsAndAnglesGoRoundTheRightWay) {
    GameDriver game{EmptyScene()};
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(ToolMgr::RangeWithMax(-1, 1));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));

    EXPECT_FLOAT_EQ(ToolMgr::SinedAngleBetween(kForward, kRight, kUp), 90);
    EXPECT_FLOAT_EQ(ToolMgr::SinedAngleBetween(kForward, -kRight, kUp), 270);
    // Equal directions give a full turn of 360, not 0.
    EXPECT_FLOAT_EQ(ToolMgr::SinedAngleBetween(kForward, kForward, kUp), 360);
    // The flag picks the plane, and the remaining coordinate becomes the centre's. With true, the
    // offset (2, 8, 0) turns in x and z to (0, 0, 2); with false, (0, 2, 8) turns in x and y to
    // (-2, 0, 0).
    EXPECT_LT(glm::distance(ToolMgr::GetRotPos({3, 9, 1}, Vec3{1}, 90, true), {1, 1, 3}), 1e-5);
    EXPECT_LT(glm::distance(ToolMgr::GetRotPos({1, 3, 9}, Vec3{1}, 90, false), {-1, 1, 1}), 1e-5);
}

TEST(ToolMgr, APopOvershootsUndershootsAndSettles) {
    GameDriver game{EmptyScene()};
    Node* node = game.Spawn("scale: 2");
    int ends = 0;
    ToolMgr::ActiveAnim(node, 0.2f, [&] { ++ends; });
    // The steps are 0, 120, 80 and 100 percent of the node's own scale of 2, each 0.2 s apart. The
    // first is checked before time moves on, so the node must shrink at once.
    for (const float scale : {0.0f, 2.4f, 1.6f, 2.0f}) {
        EXPECT_NEAR(node->LocalScale().x, scale, 0.01);
        EXPECT_EQ(ends, scale == 2 ? 1 : 0);
        game.Run(0.2f);
    }
}

TEST(Util, ASpriteComesFromAPackAboveOrIsReportedAndLeftEmpty) {
    GameDriver game{EmptyScene()};
    Image* image = game.Spawn("Image: {}")->Get<Image>();
    Util::SetSprite(image, "icon_pig", "UI/World_1/Study");
    ASSERT_TRUE(image->GetSprite());

    game.ExpectError("Load_UISprite: sprite = Atlas/UI/nothing, failed!");
    game.ExpectError("Sprite is null UI/nothing");
    // The image still holds the first sprite, so the last check shows that a failed lookup clears
    // it.
    Util::SetSprite(image, "nothing");
    EXPECT_FALSE(image->GetSprite());
}

struct Pools : testing::Test {
    Pools() { pool.Init(); }
    Node* Get(bool reset = false) { return pool.Get("Test", "Crate", shelf, reset); }

    // Members are built in this order, so the game exists before the pool is fetched and the shelf
    // spawned; Init runs after them all.
    GameDriver game{
        {.assets = {{"Prefab/Test/Crate.yaml", "{at: [1, 0, 0], /Lid: {scale: 2}}"}}, .scene = ""}};
    ObjectPool& pool = ObjectPool::Instance();
    Node* shelf = game.Spawn("at: [0, 5, 0]");
};

TEST_F(Pools, ObjectsComeBackOldestFirstAndOnlyOnce) {
    Node* first = Get();
    Node* second = Get();
    EXPECT_EQ(first->Position(), Vec3(1, 5, 0));
    // Giving back second twice must not queue it twice, or two callers would share one node. The
    // queue is then second, first, and the third Get below has to make a new node.
    for (Node* node : {second, first, second}) pool.Recycle(node, true);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(Get(), second);
    EXPECT_EQ(second->Position(), Vec3(1, 5, 0));
    // With reset the node sits exactly on the shelf; without it the template's own offset of (1,
    // 0, 0) is added.
    EXPECT_EQ(Get(true), first);
    EXPECT_EQ(first->Position(), shelf->Position());
    EXPECT_TRUE(first->IsActive());
    EXPECT_THAT(Get(), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(Pools, OneLifeLeavesNoTraceInTheNext) {
    Node* crate = Get();
    Node* lid = crate->Find("Lid");
    ToolMgr::ActiveAnim(lid, 0.2f, [] { FAIL() << "the pop went on"; });
    ToolMgr::PlayShake(lid, 1);
    game.Run(0.05f);
    pool.Recycle(crate, false);
    ASSERT_EQ(Get(), crate);
    // The pop would last 0.6 s in all, so 0.05 s before the recycling and 0.7 s after it would
    // reach its callback if it still ran.
    game.Run(0.7f);
    EXPECT_EQ(lid->LocalScale(), Vec3(2));
    EXPECT_EQ(lid->LocalPosition(), Vec3(0));
}

TEST_F(Pools, TheSecondPoolGivesHiddenObjectsAndTakesBackOnlyItsOwnKinds) {
    InstantiateMgr& second = InstantiateMgr::Instance();
    Node* foreign = Get();
    second.RecoveryObject(foreign);
    EXPECT_TRUE(foreign->IsActive());

    // This pool hands out inactive nodes, so the caller has to activate them.
    Node* own = second.GetFromObjectPool("Test", "Crate");
    EXPECT_FALSE(own->IsActive());
    own->SetParent(shelf);
    second.RecoveryObject(own);
    EXPECT_EQ(own->Parent(), Scene::Instance().Root());
    EXPECT_EQ(second.GetFromObjectPool("Test", "Crate"), own);
}

TEST_F(Pools, AMissingTemplateIsReportedEachTime) {
    game.ExpectError("Failed Load_UIPrefab from Prefab/Test/Gone");
    EXPECT_FALSE(pool.Get("Test", "Gone", true));
    EXPECT_FALSE(InstantiateMgr::Instance().GetFromObjectPool("Test", "Gone"));
    EXPECT_EQ(game.CountLog("Prefab/Test/Gone"), 2);
}

}  // namespace
}  // namespace ham
