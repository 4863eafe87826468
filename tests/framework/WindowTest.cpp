/*
 * Checks how windows open, animate, stack, close and fail, and how the toast keeps its time. Two
 * probe windows write each callback into a string, so one comparison covers both which callbacks
 * ran and their order. Their templates are generated per test, with the window settings under test
 * put in. Since Take empties the record, each check sees only what happened after the one before.
 * Stacking is read from the active children of the modal layer.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "framework/ui/UIRootTwoD.h"
#include "framework/ui/View.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SendType kMessage = SendType::RoleChange;

/// Writes down all that happens to it and to its one panel.
template <class T>
class Probe : public BaseWindowWrapper<T> {
public:
    std::string Take() { return std::exchange(m_record, {}); }

    bool closesAtOnce = false;

private:
    // The panel belongs to the window as its owner and writes into the window's record, so that
    // the order between the two can be seen. It holds a reference and must not outlive the window.
    struct Panel : View {
        explicit Panel(Probe& window) : View(window.GetNode(), &window), record(window.m_record) {}
        void InitMsg() { Listen(kMessage, &Panel::OnMessage); }
        void OnMessage() { record += "panel "; }

        std::string& record;
    };

    // This has to run before InitMsg, which uses the panel without checking that it is there.
    void InitCtrl() override { m_panel.emplace(*this); }
    void OnPreOpen() override { m_record += "preopen "; }
    void InitMsg() override {
        this->OnClick("Ok", [this] { m_record += "click "; });
        this->Listen(kMessage, [this] { m_record += "message "; });
        // The 5 s are longer than a test keeps the window open, so the word delay in a record
        // would mean that the work outlived its opening.
        After(this->Work(), 5, [this] { m_record += "delay "; });
        m_panel->InitMsg();
    }
    void OnOpen() override {
        m_record += "open ";
        if (closesAtOnce) this->CloseWindow();
    }
    void OnPreClose() override { m_record += "preclose "; }
    void OnClose() override { m_record += "close "; }

    std::string m_record;
    std::optional<Panel> m_panel;
};

// Each probe passes itself as the template argument, which gives it an Instance of its own.
class First : public Probe<First> {};
class Second : public Probe<Second> {};
HAM_COMPONENT(First);
HAM_COMPONENT(Second);

/// Both probes, with this WindowInfo.
GameSetup Probes(const std::string& info, const std::string& child = "Ok") {
    GameSetup setup = AfterTutorial();
    for (const std::string name : {"First", "Second"}) {
        // Doubled braces come out as single ones, so the settings land inside the braces of
        // WindowInfo. Another child name leaves the window without the Ok button that InitMsg
        // looks for.
        setup.assets["ui/Win_" + name + ".yaml"] = fmt::format(
            "{}: {{}}\nWindowInfo: {{{}}}\n/{}: {{use: ui/Kit/Button}}", name, info, child);
    }
    return setup;
}

// Names come in the order of the children, and hidden nodes are left out because closed windows
// and spare masks may stay on the layer.
std::vector<std::string> ShownOnModalLayer() {
    std::vector<std::string> names;
    for (const Node* node : UIRootTwoD::Instance()->Panel(WindowType::Modal)->Children()) {
        if (node->IsActive()) names.push_back(node->Name());
    }
    return names;
}

// The repeated open and close calls must add nothing to the record. The message arrives before
// open is written, so listeners are live from InitMsg on. The second round would show doubled
// words if hooks from the first were left, and the 6 s run outlasts the 5 s delay.
TEST(Window, AllThatAnOpeningHooksUpEndsWithIt) {
    GameDriver game{Probes("use: ui/Kit/Popup")};
    First& window = First::Instance();
    for (int opening = 0; opening < 2; ++opening) {
        WindowMgr::OpenWindow<First>();
        WindowMgr::OpenWindow<First>();
        Send::SendMsg(kMessage);
        game.Tap<First>("Ok");
        EXPECT_EQ(window.Take(), "preopen message panel open click ");

        window.CloseWindow();
        window.CloseWindow();
        Send::SendMsg(kMessage);
        game.Run(6);
        EXPECT_EQ(window.Take(), "preclose close ");
        EXPECT_THAT(ShownOnModalLayer(), IsEmpty());
    }
}

TEST(Window, AnInterruptedAnimationNeverEndsEvenWhileTimeStandsStill) {
    for (const std::string type : {"Position", "Scale", "Alpha", "ScaleAndAlpha"}) {
        SCOPED_TRACE(type);
        GameDriver game{Probes(fmt::format(
            "use: ui/Kit/Popup, openAnimType: {0}, closeAnimType: {0}, defaultPos: [0, -900, 0]",
            type))};
        // With game time stopped, the window can only come to rest if its animations run on real
        // time.
        Time::SetScale(0);
        WindowMgr::OpenWindow<First>();
        game.Run(0.1f);
        const Node& node = *game.Find<First>();
        const auto isAtRest = [&] {
            return node.LocalPosition() == Vec3(0) && node.LocalScale() == Vec3(1) &&
                   node.Get<AlphaGroup>()->Alpha() == 1;
        };
        // Without this check an animation type that does nothing would pass the test.
        EXPECT_FALSE(isAtRest());

        WindowMgr::CloseWindow<First>();
        game.Run(0.1f);
        WindowMgr::OpenWindow<First>();
        game.Run(1);
        // The first opening never reaches open and the closing never reaches close, because each
        // was cut off after 0.1 s.
        EXPECT_EQ(First::Instance().Take(), "preopen preclose preopen open ");
        EXPECT_TRUE(isAtRest());
        EXPECT_THAT(ShownOnModalLayer(), ElementsAre("Mask", "Win_First"));
    }
}

TEST(Window, EachMaskLiesRightBehindItsWindowAndIsUsedAgain) {
    GameDriver game{Probes("windowType: Modal, mask: true")};
    WindowMgr::OpenWindow<First>();
    WindowMgr::OpenWindow<Second>();
    EXPECT_FALSE(game.CanTap(game.Find<First>("Ok")));
    WindowMgr::CloseWindow<First>();
    WindowMgr::OpenWindow<First>();
    // Reopening puts First on top again, with its mask directly behind it.
    EXPECT_THAT(ShownOnModalLayer(), ElementsAre("Mask", "Win_Second", "Mask", "Win_First"));
    const auto& layer = game.Find<First>()->Parent()->Children();
    // This count includes hidden nodes, so 2 means that the reopening made no third mask.
    EXPECT_EQ(std::ranges::count(layer, "Mask", &Node::Name), 2);
}

TEST(Window, OneThatClosesAsItOpensLeavesNoMask) {
    GameDriver game{Probes("windowType: Modal, mask: true")};
    First::Instance().closesAtOnce = true;
    WindowMgr::OpenWindow<First>();
    EXPECT_THAT(ShownOnModalLayer(), IsEmpty());
}

TEST(Window, OneOfAGroupReplacesTheOtherAndATapBesideItClosesIt) {
    GameDriver game{Probes("use: ui/Kit/Slide, group: 2")};
    WindowMgr::OpenWindow<First>();
    WindowMgr::OpenWindow<Second>();
    game.Tap<Second>("Ok");
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow", "Second"));
    // This point lies beside the sliding window. The tap on Ok before it fell inside and left the
    // window open.
    game.Tap(Vec2{20, 500});
    EXPECT_FALSE(game.IsOpen<Second>());
}

TEST(Window, AMissingChildNamesTheTemplateAndThePath) {
    GameDriver game{Probes("", "Okay")};
    game.ExpectError("Win_First has no Button at Ok");
    WindowMgr::OpenWindow<First>();
    EXPECT_TRUE(game.IsOpen<First>());
}

// One template is missing altogether, and the other exists but does not carry the First component.
// The resource error is counted once over all the calls, so the failed load is not repeated.
TEST(Window, AMissingOrEmptyTemplateIsTriedOnceAndHarmsNobody) {
    GameDriver game{{.assets = {{"ui/Win_QJMsgTipWindow.yaml", std::nullopt},
                                {"ui/Win_First.yaml", "WindowInfo: {}"}},
                     .expectedErrors = {"Failed UIPrb_Local from ui/Win_QJMsgTipWindow",
                                        "无法获得窗口QJMsgTipWindow资源！", "StandIn has no",
                                        "预制上没有挂对应的脚本:First", "open window fail"}}};
    QJMsgTipWindow::ShowTip("Hello");
    WindowMgr::CloseWindow<QJMsgTipWindow>();
    WindowMgr::OpenWindow<First>();
    EXPECT_EQ(game.CountLog("无法获得窗口"), 1);
    EXPECT_EQ(game.CountLog("open window fail window is null"), 3);
}

// The second tip comes at 1 s and replaces the text but not the timer. At 1.95 s the toast still
// shows, and at 2.05 s it is gone.
TEST(Toast, StaysTwoSecondsWhateverItIsToldMeanwhile) {
    GameDriver game{AfterTutorial()};
    QJMsgTipWindow::ShowTip("Please wait AD count reset!");
    game.Run(1);
    EXPECT_THAT(FindUiFaults(game.Find<QJMsgTipWindow>()), IsEmpty());
    QJMsgTipWindow::ShowTip("Get {0} Cash!", "5K");
    game.Run(0.95f);
    EXPECT_EQ(game.Toast(), "Get 5K Cash!");
    game.Run(0.1f);
    EXPECT_EQ(game.Toast(), "");
}

TEST(Toast, ATapSendsItOffWithoutCuttingTheNextOneShort) {
    GameDriver game{AfterTutorial()};
    QJMsgTipWindow::ShowTip("First");
    game.Tap<QJMsgTipWindow>("Root/btnClose");
    game.Run(0.55f);
    EXPECT_EQ(game.Toast(), "");

    QJMsgTipWindow::ShowTip("Second");
    game.Run(1.8f);
    WindowMgr::CloseWindow<QJMsgTipWindow>();
    // The toast is closed 1.8 s into Second and shown again at once. A timer left from Second
    // would end Third after 0.2 s, while its own 2 s outlast the 1.4 s run. The scale shows that
    // the interrupted closing left nothing shrunk.
    QJMsgTipWindow::ShowTip("Third");
    game.Run(1.4f);
    EXPECT_EQ(game.Toast(), "Third");
    EXPECT_EQ(game.Find<QJMsgTipWindow>("Root/imgBG")->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace ham
