/*
 * Tests what the player can set: the sound and vibration switches, the language and the answer to
 * the rating request, and with them the playing of sound effects. Several tests open a window, tap
 * its buttons by path and then check the text on screen, the save or the fakes that stand in for
 * the device. A restart within a test shows what is remembered; the fakes keep their script and
 * their recorded calls across it.
 */
#include <gmock/gmock.h>

#include "base/LocalSave.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Label.h"
#include "framework/core/LanguageMgr.h"
#include "framework/core/SettingsMgr.h"
#include "framework/core/SoundMgr.h"
#include "framework/data/RefLanguage.h"
#include "framework/ui/RateWindow.h"
#include "framework/ui/SettingWindow.h"
#include "support/GameDriver.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

using testing::IsEmpty;

float Volume(const char* source) {
    return SoundMgr::Instance().GetNode()->Find(source)->Get<AudioSource>()->Volume();
}

TEST(Settings, BothSwitchesStartOnAndStayOffOnceSwitched) {
    GameDriver game{AfterTutorial()};
    SettingsMgr::Instance().PlayVibrate(HapticPreset::LightImpact);
    EXPECT_EQ(Volume("soundGo"), 1);
    WindowMgr::OpenWindow<SettingWindow>();
    game.Tap<SettingWindow>("Root/bg/Set/sound");
    game.Tap<SettingWindow>("Root/bg/Set/virate");
    EXPECT_EQ(Volume("soundGo"), 0);
    for (const std::string tile : {"Root/bg/Set/sound/sound", "Root/bg/Set/virate/virate"}) {
        EXPECT_FALSE(game.Find<SettingWindow>(tile + "_on")->IsActive());
        EXPECT_TRUE(game.Find<SettingWindow>(tile + "_off")->IsActive());
    }
    game.Tap<SettingWindow>("Root/bg/Btn_closed");
    EXPECT_FALSE(game.IsOpen<SettingWindow>());

    game.RestartAfter();
    SettingsMgr::Instance().PlayVibrate(HapticPreset::LightImpact);
    // The one call was made before the switch was tapped; the request after the restart adds none.
    // The music keeps its volume, since the sound switch does not govern it.
    EXPECT_EQ(game.Fakes().Count("haptic"), 1);
    EXPECT_EQ(Volume("soundGo"), 0);
    EXPECT_EQ(Volume("musicBg"), 1);
}

TEST(Sound, AnEffectRestsATenthOfASecondWithoutHoldingUpOthers) {
    GameDriver game{{.assets = {{"Sound/oink.wav", "wave"}, {"Sound/chop.wav", "wave"}},
                     .scene = "",
                     .frameTime = 0.06f}};
    for (int i = 0; i < 3; ++i) {
        SoundMgr::Instance().PlaySound("oink");
        if (i == 1) SoundMgr::Instance().PlaySound("chop");
        game.Step();
    }
    // The frames start at 0, 0.06 and 0.12 seconds. The second "oink" comes too soon after the
    // first and is dropped, the third is more than 0.1 seconds away and plays, and "chop" has a
    // rest of its own.
    EXPECT_THAT(game.Fakes().Calls("audio play Sound/"),
                testing::ElementsAre("oink", "chop", "oink"));
}

TEST(Language, TheDeviceDecidesAtTheFirstStartOnly) {
    using enum SystemLanguage;
    for (const auto& [device, saved] : {std::pair{Chinese, 40}, {Unknown, 10}, {Thai, 36}}) {
        GameDriver game{{.services = {.language = device}}};
        // The device turns German before the restart, yet the saved language stays, so the device
        // is not asked again. One that reports Unknown gets 10.
        game.Fakes().script.language = German;
        game.RestartAfter();
        EXPECT_EQ(LocalSave::GetInt("CurLanguage"), saved);
    }
}

TEST(Language, TheSettingsWindowHasRoomForEveryName) {
    GameDriver game{AfterTutorial()};
    WindowMgr::OpenWindow<SettingWindow>();
    game.SettleWindows();
    for (const LanguageMgr::Language& language : LanguageMgr::Supported()) {
        LanguageMgr::Instance().SetCurLang(language.id);
        EXPECT_EQ(game.Text<SettingWindow>("Root/bg/Language/Button/Text"), language.name);
        EXPECT_THAT(FindUiFaults(game.Find<SettingWindow>()), IsEmpty());
    }
}

TEST(Language, LabelsFollowAChangeForAsLongAsTheyLive) {
    GameDriver game{EmptyScene()};
    // Taken before the labels exist, so that the last check can tell their handlers from the rest:
    // the template's remains, and the other has gone with its node.
    const size_t driversOwn = Send::HandlerCount();
    // The table holds a backslash and an n as two characters; the label shows them as a line
    // break.
    RefLanguage::cacheMap()["Get {0} Cash!"].DE = "Nimm\\n{0}!";
    RefLanguage::cacheMap()["Shop"].DE = "Laden";
    Node* byCode = game.Spawn("Label: {}");
    const Node* byTemplate = game.Spawn("{Label: {text: Shop}, LangProxy: {}}");
    Util::SetTextFormat(byCode->Get<Label>(), "Get {0} Cash!", "5K");
    EXPECT_EQ(game.Text(byCode), "Get 5K Cash!");

    LanguageMgr::Instance().SetCurLang(SystemLanguage::German);
    EXPECT_EQ(game.Text(byCode), "Nimm\n5K!");
    EXPECT_EQ(game.Text(byTemplate), "Laden");
    // The brace is not closed, so the text cannot be filled in and is shown as it stands.
    Util::SetTextFormat(byCode->Get<Label>(), "Get {1 Cash!", 5);
    EXPECT_EQ(game.Text(byCode), "Get {1 Cash!");

    byCode->Destroy();
    game.Step();
    LanguageMgr::Instance().SetCurLang(SystemLanguage::French);
    // The test gives no French text, so the label falls back to its key.
    EXPECT_EQ(game.Text(byTemplate), "Shop");
    EXPECT_EQ(Send::HandlerCount(), driversOwn + 1);
}

TEST(Rating, IsAskedOnceWhateverTheAnswer) {
    for (const auto& [button, calls] : {std::pair{"Root/bg/btnYes", 1}, {"Root/bg/btnNo", 0}}) {
        GameDriver game{AfterTutorial().With("RateCount", 0)};
        Send::SendMsg(SendType::ShowRate);
        game.SettleWindows();
        EXPECT_THAT(FindUiFaults(game.Find<RateWindow>()), IsEmpty());
        game.Tap<RateWindow>(button);
        EXPECT_FALSE(game.IsOpen<RateWindow>());
        EXPECT_EQ(game.Fakes().Count("plugin com.aar.rate.RateUtils.ShowRate"), calls);

        game.RestartAfter();
        Send::SendMsg(SendType::ShowRate);
        EXPECT_FALSE(game.IsOpen<RateWindow>());
    }
}

TEST(Rating, TheTutorialNeitherShowsItNorUsesItUp) {
    GameDriver game;
    Send::SendMsg(SendType::ShowRate);
    EXPECT_FALSE(game.IsOpen<RateWindow>());
    // A request during the tutorial must leave nothing in the save, so that it does not count as
    // the one time of asking.
    EXPECT_FALSE(LocalSave::HasKey("RateCount"));
}

}  // namespace
}  // namespace ham
