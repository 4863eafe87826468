/*
 * Plays the upgrade windows, the unlock bubbles and the area lock as a player would: it taps nodes
 * or pixels in a driven game and compares labels, colours, coins and levels afterwards. Open gives
 * a window's visible rows in list order, and the tests pick a row by its index and keep using its
 * node. Windows slide, offers appear late and ads take time, so game time has to pass between an
 * action and its check. The later tests place bubbles before the camera or walk through the views
 * to see what the interface bars cover.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/MainWindow.h"
#include "progression/daily/SignWindow.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/BusSpy.h"
#include "support/Goals.h"
#include "support/Plant.h"
#include "support/UiFaults.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/upgrade/AutoAreaUI.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"
#include "world/upgrade/MachineUpgradeWindow.h"
#include "world/upgrade/OfficeUpgradeWindow.h"
#include "world/upgrade/ProductUpgradeWindow.h"
#include "world/upgrade/UpgradeUnlockUI.h"

namespace ham {
namespace {

using testing::ElementsAre;

using Rows = std::vector<Node*>;
using Texts = std::vector<std::string>;

/// Opens the window and gives its shown rows.
template <class Window>
Rows Open(GameDriver& game) {
    // The slide has to end and one more frame has to pass before the list is read. The rows point
    // to nodes of the window and are not owned by the caller.
    WindowMgr::OpenWindow<Window>();
    game.SettleWindows();
    game.Step();
    Rows rows;
    for (Node* row : game.Find<Window>("Root/BG/Box_Upgrade/list")->Children()) {
        // The list may hold hidden rows and children that are no rows, so a row counts only if it
        // is active and has an upgrade button. The result's indexes therefore follow what the
        // player sees.
        if (row->IsActive() && row->Find("Btn_upgrade")) rows.push_back(row);
    }
    return rows;
}

template <class Window>
void Close(GameDriver& game) {
    // Closes through the button and not through WindowMgr, so the button itself has to be
    // reachable.
    game.Tap<Window>("Root/BG/Btn_closed");
    game.SettleWindows();
}

/// What each row says before its value.
Texts Names(const GameDriver& game, const Rows& rows) {
    Texts names;
    for (const Node* row : rows) {
        const std::string text = game.Text(row->Find("txtDes"));
        // The value follows the name in markup that starts with " <". If there is none, find gives
        // npos and the whole text is kept.
        names.push_back(text.substr(0, text.find(" <")));
    }
    return names;
}

// A star is filled when its first child is visible in the scene. That depends on the parents too,
// so the window has to be open.
int FilledStars(const Node* row) {
    return static_cast<int>(
        std::ranges::count_if(row->Find("Star/Image")->Children(),
                              [](Node* star) { return star->Child(0)->IsActiveInScene(); }));
}

bool IsLit(const Node* row) {
    return row->Find("Btn_upgrade")->Get<Image>()->GetColor() == ToolMgr::HexToColor("#00B2FF");
}

OfficeData& Price() {
    return *OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice);
}

/// Buys one level of the sale price with the last coins, and gives its row.
Node* SpendAllOnPrice(GameDriver& game) {
    // Coins are added in a whole number, so a price with a fraction is rounded up and the purse
    // can pay it.
    CurrencyMgr::Instance().AddCoin(std::ceil(Price().GetCost()));
    // The sale price is the first row while the window shows the building.
    Node* row = Open<MachineUpgradeWindow>(game)[0];
    game.Run(2);
    game.Tap(row->Find("Btn_upgrade"));
    return row;
}

TEST(UpgradeWindow, ListsTheItemsOfWhatWasTapped) {
    GameDriver game{AfterTutorial()};
    const Texts building{"Ham price", "Press speed", "Forklift load", "Forklift speed",
                         "Pallet size"};
    EXPECT_EQ(Names(game, Open<MachineUpgradeWindow>(game)), building);
    Close<MachineUpgradeWindow>(game);

    // A target tagged "Cut" swaps the building's rows for the peeling and cutting ones.
    MachineUpgradeWindow::Instance().SetTarget(game.Spawn("tag: Cut"));
    EXPECT_EQ(Names(game, Open<MachineUpgradeWindow>(game)),
              (Texts{"Peeling speed", "Cutting speed"}));
    Close<MachineUpgradeWindow>(game);

    // No target is set this time, and the building's rows are back, so a target serves for one
    // opening.
    EXPECT_EQ(Names(game, Open<MachineUpgradeWindow>(game)), building);
    Close<MachineUpgradeWindow>(game);
    EXPECT_EQ(Names(game, Open<ProductUpgradeWindow>(game)),
              (Texts{"Stun speed", "Hooks per station", "Truck speed"}));
}

TEST(UpgradeWindow, StillCoversWhatLiesBehindAndSellsNothingWhileItSlidesAway) {
    enum Target { Shop, Map, Row };
    // The map is tapped 0.15 seconds into the slide, the shop and the row at its very start.
    const struct {
        Target target;
        float after;
    } cases[] = {{Shop, 0}, {Row, 0}, {Map, 0.15f}};
    for (const auto& [target, after] : cases) {
        constexpr const char* kNames[] = {"the shop", "the map", "its row"};
        SCOPED_TRACE(fmt::format("On {} after {} s", kNames[target], after));
        GameDriver game{AfterTutorial().With("Gold_1", "1000000")};
        // The pixels of the shop and map buttons are taken before the window opens; the later taps
        // go to these places, whatever lies over them by then.
        const Vec2 shop = game.PixelOf(game.Find<MainWindow>("Root/Bottom/Btns/Shop/btnShop"));
        const Vec2 map = game.PixelOf(game.Find<MainWindow>("Root/Top/Btn_map"));
        TapInScene(game, ProductViewMgr::Instance().ItemView()->GetNode());
        ASSERT_TRUE(game.IsOpen<ProductUpgradeWindow>());
        const Node* row = Open<ProductUpgradeWindow>(game)[0];
        const Vec2 buy = game.PixelOf(row->Find("Btn_upgrade"));
        const std::string level = game.Text(row->Find("txtLv"));

        // A tap beside the sheet closes it, and a second one soon after lands on it as it goes.
        game.Tap(Screen::Instance().size * Vec2{0.04f, 0.73f});
        ASSERT_FALSE(game.IsOpen<ProductUpgradeWindow>());
        // The window already counts as closed here but is still on its way out, so it must catch
        // the tap without acting on it.
        game.Run(after);
        game.Tap(target == Shop ? shop : target == Map ? map : buy);
        game.Run(1);
        EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow"));
        // The purse could easily pay for a level, so unchanged coins and level text mean that the
        // tap bought nothing, not that money was short.
        EXPECT_EQ(game.Coins(), 1000000);
        EXPECT_EQ(game.Text(row->Find("txtLv")), level);
    }
}

template <class Window>
void BuyEveryRow(GameDriver& game) {
    for (const Node* row : Open<Window>(game)) {
        const double coins = game.Coins();
        game.Tap(row->Find("Btn_upgrade"));
        // Each row starts at level 1, so one tap must read "Level: 2/" whatever the maximum after
        // the slash is.
        EXPECT_TRUE(game.Text(row->Find("txtLv")).starts_with("Level: 2/")) << TypeName<Window>();
        EXPECT_LT(game.Coins(), coins);
    }
    Close<Window>(game);
}

TEST(UpgradeWindow, EveryRowSellsALevelAndTheOffersMakeWay) {
    GameDriver game{AfterTutorial()};
    CurrencyMgr::Instance().AddCoin(1e9);
    BusSpy spy{SendType::ShowADUpPanel};
    BuyEveryRow<MachineUpgradeWindow>(game);
    // Opening the window, buying its five rows and closing it sends two messages in total, so the
    // purchases cannot each be sending one.
    EXPECT_EQ(spy.Take().size(), 2u);
    BuyEveryRow<ProductUpgradeWindow>(game);
    BuyEveryRow<AutoAreaUpgradeWindow>(game);
}

TEST(UpgradeWindow, ARowFollowsThePurseAndStopsAtItsMaximum) {
    // Level 99 is one purchase below the maximum, which lets the test see the last step: four
    // stars before it and five after.
    GameDriver game{AfterTutorial().With("1_BrickPrice", 99)};
    const Node* row = Open<MachineUpgradeWindow>(game)[0];
    EXPECT_FALSE(IsLit(row));
    EXPECT_EQ(FilledStars(row), 4);
    game.Tap(row->Find("Btn_upgrade"));
    EXPECT_EQ(Price().Level(), 99);

    // Ten times the price leaves plenty after the purchase, so the second tap must fail because of
    // the maximum and not for lack of coins. The row lights up without being reopened.
    CurrencyMgr::Instance().AddCoin(Price().GetCost() * 10);
    EXPECT_TRUE(IsLit(row));
    game.Tap(row->Find("Btn_upgrade"));
    const double coins = game.Coins();
    game.Tap(row->Find("Btn_upgrade"));
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(game.Text(row->Find("Btn_upgrade/Text")), "Max");
    EXPECT_FALSE(IsLit(row));
    EXPECT_EQ(FilledStars(row), 5);
}

TEST(UpgradeWindow, AnItemWithoutLevelsShowsNoStars) {
    GameSetup setup = AfterTutorial();
    // A maximum of 0 is the edge case, since a share of it cannot be computed; its row must show
    // no star. The second item stands at level 2 of 3. One of the two steps from level 1 is half
    // of five stars, 2.5, and two are shown.
    setup.assets["refdata/autoarea.txt"] =
        "Odd maxima.\nIndex\tAutoAreaDataType\tBaseCost\tDefaultLv\tMaxLv\tIconStr\tDesc\n"
        "1\tRigSpeed\t0\t1\t0\tup_barn\tNone\n"
        "2\tRigCapacity\t0\t2\t3\tup_barn\tFew\n";
    GameDriver game{setup};
    const Rows rows = Open<AutoAreaUpgradeWindow>(game);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(FilledStars(rows[0]), 0);
    EXPECT_EQ(FilledStars(rows[1]), 2);
}

TEST(UpgradeWindow, OffersOneLevelForAnAdAfterTheLastCoinsAreSpent) {
    GameDriver game{AfterTutorial()};
    const Node* row = SpendAllOnPrice(game);
    const Node* free = row->Find("Btn_free");
    // The offer is still hidden 0.8 seconds after the purchase and can be tapped 0.4 seconds
    // later.
    game.Run(0.8f);
    EXPECT_FALSE(free->IsActive());
    game.Run(0.4f);

    const double coins = game.Coins();
    game.Tap(free);
    game.Run(3);
    // One level at the start, one bought by SpendAllOnPrice and one for the ad make three. The
    // coins stay as they were.
    EXPECT_EQ(Price().Level(), 3);
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_FALSE(free->IsActive());
    EXPECT_TRUE(game.CanTap(row->Find("Btn_upgrade")));
}

TEST(UpgradeWindow, TheFreeLevelGoesToTheOfferedItemWhateverItsRowShowsByThen) {
    GameDriver game{AfterTutorial()};
    const Node* row = SpendAllOnPrice(game);
    game.Run(1.2f);
    game.Tap(row->Find("Btn_free"));
    // The tap starts the ad, but the level arrives only once it has run, which leaves time to
    // change the window in between.
    ASSERT_EQ(Price().Level(), 2);

    WindowMgr::CloseWindow<MachineUpgradeWindow>();
    // The same window now lists other items, so the first row no longer stands for the sale price.
    // The reward must be tied to the item that was offered, not to the row.
    MachineUpgradeWindow::Instance().SetTarget(game.Spawn("tag: Peel"));
    WindowMgr::OpenWindow<MachineUpgradeWindow>();
    ASSERT_EQ(Price().Level(), 2);
    game.Run(3);
    EXPECT_EQ(Price().Level(), 3);
    // The late level must not bring back the building's longer list: its last row stays hidden.
    EXPECT_FALSE(
        game.Find<MachineUpgradeWindow>("Root/BG/Box_Upgrade/list")->Children().back()->IsActive());
}

TEST(UpgradeWindow, WithdrawsTheOfferWhenCoinsComeOrTheWindowIsReopened) {
    for (const bool reopen : {false, true}) {
        GameDriver game{AfterTutorial()};
        const Node* row = SpendAllOnPrice(game);
        if (reopen) {
            Close<MachineUpgradeWindow>(game);
            Open<MachineUpgradeWindow>(game);
        } else {
            CurrencyMgr::Instance().AddCoin(1000);
        }
        // Two seconds are more than the 1.2 after which the offer would have appeared. In the
        // reopened case `row` is still used, so it relies on the window keeping its row nodes.
        game.Run(2);
        EXPECT_TRUE(game.CanTap(row->Find("Btn_upgrade"))) << reopen;
    }
}

TEST(UpgradeWindow, OffersNothingWithoutAnAd) {
    GameSetup setup = AfterTutorial();
    // The fake ad service has nothing to show, so the free button must stay away even after the
    // usual delay.
    setup.services.fill = false;
    GameDriver game{setup};
    const Node* row = SpendAllOnPrice(game);
    game.Run(2);
    EXPECT_FALSE(row->Find("Btn_free")->IsActive());
}

/// Presses twice where the finger points: the free upgrade in row `index`, then the close button.
template <class Window>
void FollowTheFinger(GameDriver& game, size_t index) {
    const Node* row = Open<Window>(game)[index];
    const Node* finger = row->Find("Btn_upgrade/Tutorial");
    ASSERT_TRUE(finger && finger->IsActiveInScene());
    // The step is a gift, so the level must rise while the coins stay the same.
    const double coins = game.Coins();
    game.Tap(game.PixelOf(finger));
    EXPECT_TRUE(game.Text(row->Find("txtLv")).starts_with("Level: 2/"));
    EXPECT_EQ(game.Coins(), coins);
    // The hint that the upgrade sent off covered the screen a moment ago.
    ASSERT_TRUE(game.AwaitSettled(game.PixelOf(finger)));
    // The pixel is worked out again from the same node, because the finger has moved to the close
    // button since the first tap.
    game.Tap(game.PixelOf(finger));
    game.SettleWindows();
    EXPECT_FALSE(game.IsOpen<Window>());
}

TEST(UpgradeWindow, TheFingerLeadsThroughTheTutorialsThreeUpgrades) {
    GameDriver game;
    SkipTutorialTo(BaseTutorialState::UpgradeGrape);
    // The spy starts after the skipping, so it counts just the message that the guided upgrade
    // sends.
    BusSpy hints{SendType::NextHit};
    FollowTheFinger<ProductUpgradeWindow>(game, 0);
    EXPECT_EQ(hints.Take().size(), 1u);

    SkipTutorialTo(BaseTutorialState::UpgradeMachine);
    // The fifth row is the pallet size, the item that the tutorial gives at this step; the other
    // two steps use the first row.
    FollowTheFinger<MachineUpgradeWindow>(game, 4);
    EXPECT_EQ(TutorialMgr::Instance().baseTutorialState(), BaseTutorialState::AcceptOrder);

    SkipTutorialTo(BaseTutorialState::UpgradeOffice);
    // Empties the spy, so that messages from the steps before do not count for the office upgrade.
    hints.Take();
    FollowTheFinger<MachineUpgradeWindow>(game, 0);
    EXPECT_EQ(hints.Take().size(), 1u);
}

template <class Window>
void ExpectReadable(GameDriver& game) {
    Open<Window>(game);
    game.Run(1);
    // Comparing with an empty list makes a failure print the faults found.
    EXPECT_EQ(FindUiFaults(game.Find<Window>()), Texts{});
    Close<Window>(game);
}

TEST(UpgradeWindow, ReadsWellOnEveryScreen) {
    // The setup is a copy, so its screen can be changed for each run. The sale price one step
    // below its maximum and the fully upgraded game put long and finished rows on a tall and on a
    // wide screen.
    for (GameSetup setup : {AfterTutorial().With("1_BrickPrice", 99), FullyUpgraded()}) {
        for (const Vec2 screen : {Vec2{540, 1260}, Vec2{720, 960}}) {
            setup.screen = screen;
            GameDriver game{setup};
            ExpectReadable<MachineUpgradeWindow>(game);
            ExpectReadable<ProductUpgradeWindow>(game);
            ExpectReadable<OfficeUpgradeWindow>(game);
            ExpectReadable<AutoAreaUpgradeWindow>(game);
        }
    }
}

/// In the middle of the view, and nearer to the camera than the plant's own bubbles.
Vec3 InView() {
    const Node* camera = Camera::Main()->GetNode();
    return camera->Position() + camera->Forward() * 40.0f;
}

TEST(UnlockBubble, SellsOnlyWhatThePurseCanPayAndSitsOutTheTutorial) {
    GameDriver game;
    UpgradeUnlockUI bubble{game.Spawn("use: ui/World/UnlockBubble")};
    int bought = 0;
    // During the tutorial the bubble hides itself, even before it has been given an item.
    bubble.SetData();
    EXPECT_FALSE(bubble.GetNode()->IsActive());

    SkipTutorialTo(BaseTutorialState::None);
    WindowMgr::CloseWindow<SignWindow>();
    game.Run(2);
    bubble.Show(&Price(), InView(), [&] { ++bought; });
    const Node* button = bubble.GetNode()->Find("Canvas/Image/Btn");
    // With too few coins the button is grey, and a tap must not reach the callback.
    game.Tap(button);
    EXPECT_TRUE(button->Find("bg_gray")->IsActive());
    EXPECT_EQ(bought, 0);

    CurrencyMgr::Instance().AddCoin(std::ceil(Price().GetCost()));
    // The grey cover goes as soon as the coins arrive, without a second call of Show.
    EXPECT_FALSE(button->Find("bg_gray")->IsActive());
    game.Tap(button);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Price().Level(), 2);
}

/// The plant's bubbles that are out, in the view or not.
std::vector<const Node*> ShownBubbles() {
    std::vector<const Node*> bubbles;
    // Bubbles are recognized by their structure: a canvas that is visible in the scene, with a
    // price text inside. Whether they are on the screen is left to the caller.
    Scene::Instance().Root()->Visit([&](const Node& node) {
        const Node* canvas = node.Find("Canvas");
        if (canvas && canvas->IsActiveInScene() && node.Find("Canvas/Image/Text_money")) {
            bubbles.push_back(&node);
        }
    });
    return bubbles;
}

/// Whether the screen's edge cuts the bubble, its plus sign included, or `bars` cover some part of
/// it.
bool IsHidden(const Node* bars, const Node* bubble) {
    constexpr int kSamples = 5;
    constexpr float kInset = 0.08f;
    UiSystem& ui = UiSystem::Instance();
    const Box body = ui.ScreenBoxOf(*bubble->Find("Canvas/Image"));
    const Box plus = ui.ScreenBoxOf(*bubble->Find("Canvas/Image/Plus"));
    // The plus sign can stick out of the body, so the smallest box around both is tested.
    const Box box{glm::min(body.min, plus.min), glm::max(body.max, plus.max)};
    const Box screen{Vec2{0}, Screen::Instance().size};
    // Within gives the part of the box that lies on the screen; if that is not the whole box, the
    // edge cuts it.
    if (box.Within(screen) != box) return true;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        // A grid of 5 by 5 points runs from 8% to 92% of the box, which keeps clear of its
        // corners. Sample 7 is column 2, row 1, at shares 0.5 and 0.29. Anything found there that
        // does not belong to the bars is ignored.
        const Vec2 share = glm::mix(Vec2{kInset}, Vec2{1 - kInset},
                                    Vec2(i % kSamples, i / kSamples) / float(kSamples - 1));
        const Node* hit = ui.Raycast(glm::mix(box.min, box.max, share));
        if (hit && hit->IsWithin(bars)) return true;
    }
    return false;
}

bool IsLane(const Node* bubble) {
    return bubble->Parent()->Name() == "lock";
}

/// What the bubble sells: every locked lane of a kind offers the next one.
std::string ItemOf(const Node* bubble) {
    // A lane's bubble hangs under a "lock" node inside the lane, so three steps up is the machine
    // that holds the lanes. Its path becomes the common name of their offers, while other bubbles
    // go by their own path.
    return IsLane(bubble) ? bubble->Parent()->Parent()->Parent()->FullPath() : bubble->FullPath();
}

/// How high the label's text stands, in the units of the screen's interface.
float TextHeight(Node& label) {
    const auto placement = UiSystem::Instance().PlacementOf(label);
    // The size comes from the finished layout, not from the size set on the label. Scale and
    // canvas density turn it into pixels, and the division turns those into interface units.
    return label.Get<Label>()->Layout().size * placement->scale * placement->canvasDensity /
           Canvas::PixelsPerUnit();
}

// Where a player comes to look, with the offers and the aircraft's button out, whatever the view
// shows for sale can be read and has a bubble that is whole on the screen and that the bars leave
// alone: for a newcomer, and in each world for a player who has bought a little of everything.
TEST(UnlockBubble, WhereAPlayerLooksEveryPriceReadsAndTheBarsHideNothingForSale) {
    const std::vector<std::tuple<std::string, int, GameSetup>> players{
        {"newcomer", 1, AfterTutorial()},
        {"midway", 1, Midway(1)},
        {"midway", 2, Midway(2)},
        {"midway", 3, Midway(3)}};
    // The entry is copied, because its setup gets another screen in each of the three runs.
    for (auto [player, worldID, setup] : players) {
        for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
            SCOPED_TRACE(
                fmt::format("{} in world {} on {} x {}", player, worldID, screen.x, screen.y));
            setup.screen = screen;
            GameDriver game{setup};
            game.Run(31);
            game.PressKey('f');
            game.Run(6);
            // Without the aircraft's button the bars would cover less than at their worst, and the
            // checks below would prove less.
            ASSERT_TRUE(game.Find<MainWindow>("Root/Top/TopLayout/AD_Up/Aircraft")->IsActive());

            const Node* bars = game.Find<MainWindow>();
            std::set<std::string> seen;
            VisitEveryView(game, [&](const std::string& view) {
                // The view has just moved, so the boxes must be laid out again before they are
                // measured.
                UiSystem::Instance().UpdateLayout();
                const Box shown{Vec2{0}, Screen::Instance().size};
                std::map<std::string, bool> reachable;
                for (const Node* bubble : ShownBubbles()) {
                    Node* image = bubble->Find("Canvas/Image");
                    // A bubble without any part on the screen is not for sale in this view and is
                    // left out.
                    if (UiSystem::Instance().ScreenBoxOf(*image).Within(shown).IsEmpty()) continue;
                    SCOPED_TRACE(view + ": " + bubble->FullPath());
                    EXPECT_GE(TextHeight(*image->Find("Text_money")), Label::kSmallestSize);
                    const bool isClear = !IsHidden(bars, bubble) && game.CanTap(image->Find("Btn"));
                    // An item starts as unreachable, and one clear bubble is enough to change
                    // that. If the bars cover one locked lane but leave its neighbour free, the
                    // item still passes. The map is new for each view, while `seen` gathers the
                    // items of all views.
                    reachable[ItemOf(bubble)] |= isClear;
                    seen.insert(ItemOf(bubble));
                }
                for (const auto& [item, isReachable] : reachable) {
                    EXPECT_TRUE(isReachable) << view << ": " << item;
                }
            });
            const std::string machine = fmt::format("Pool/Machine_{}(Clone)", worldID);
            // Makes sure that the walk met these offers at all, since a view without bubbles
            // passes the checks above.
            EXPECT_THAT(seen, testing::IsSupersetOf(
                                  {fmt::format("Pool/Product_{}(Clone)/MachineUnlock", worldID),
                                   machine + "/Dispatch/MachineUnlock",
                                   machine + "/Dispatch/ForkliftUnlock", machine + "/PeelMachine",
                                   machine + "/CutMachine"}));
        }
    }
}

TEST(AreaLock, SellsTheAreaOnceThePurseAllows) {
    GameDriver game{AfterTutorial()};
    AutoAreaInfo* area = AutoAreaMgr::Instance().CurAutoAreaInfo();
    AutoAreaUI panel{game.Spawn("use: ui/World/AreaLock"), area, {}};
    panel.GetNode()->SetPosition(InView());
    panel.InitMsg();
    // The check at the start of the second round shows that the tap with 69999 coins did not sell
    // the area. One more coin makes 70000, and the purse ends at 0.
    for (const double coins : {69999.0, 1.0}) {
        EXPECT_FALSE(area->IsUnlock());
        CurrencyMgr::Instance().AddCoin(coins);
        game.Tap(panel.GetNode()->Find("Image/Button"));
    }
    EXPECT_TRUE(area->IsUnlock());
    EXPECT_EQ(game.Coins(), 0);
}

}  // namespace
}  // namespace ham
