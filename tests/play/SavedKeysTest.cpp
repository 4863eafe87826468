#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/Send.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/store/MyIAPManager.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/BackRooms.h"
#include "support/BusSpy.h"
#include "support/GreedyPlayer.h"

namespace ham {
namespace {

using Stored = decltype(GameSetup::save)::mapped_type;
using Int = std::numeric_limits<int>;

struct Damage {
    const char* name;
    Stored ofNumber;
    /// Amounts, stamps and dates are all saved as text.
    Stored ofText;
};

const Damage kDamages[] = {
    {"WrongType", "7", 0.5f},
    {"Greatest", Int::max(), "1.7976931348623157e308"},
    {"Least", Int::min(), "-9223372036854775808"},
    {"Nonsense", -1, "nan"},
    {"Beyond", 987654, "inf"},
    {"FarFuture", 3, "253402300799"},
    {"FarPast", 2, "-253402300799"},
    {"LastDate", 1, "12/31/9999 11:59:59 PM"},
    {"FirstDate", 0, "1/1/0001 12:00:00 AM"},
};

constexpr float kFrameTime = 0.1f;

/// Some keys are read only when an ad is asked for, the shop opens or the rating prompt is due.
void ReachLateReads(GameDriver& game) {
    for (const AdType type : {AdType::DoubleRV, AdType::ResearchReduceTime}) {
        NoAdsMgr& noAds = NoAdsMgr::Instance();
        if (!noAds.IsMaxRewardPlusCount(type)) noAds.AddRewardPlusCount(type, 1);
    }
    ShopMgr::Instance().UseItemId();
    OpenWholeShop(game);
    Send::SendMsg(SendType::ShowRate);
    game.Run(1);
}

/// A save that was played, with its keys and every other that the game looked for meanwhile.
struct PlayedSave {
    PlayedSave() {
        GameSetup rich = AfterTutorial().With("Gold_1", "1e6").With("Diamond", 1000);
        rich.scene = "";
        rich.frameTime = setup.frameTime = kFrameTime;
        GameDriver game{rich};
        Prefs& prefs = Prefs::Instance();
        prefs.onRead = [this](std::string_view key, bool asText) { Note(key, asText); };
        Scene::Instance().Instantiate("Scenes/Start");
        game.Run(10);
        GreedyPlayer{game}.Play(180);
        ReachLateReads(game);
        game.PauseFor({});
        setup.clock = game.WallClock();

        const nlohmann::json save = nlohmann::json::parse(prefs.ToJson());
        for (const auto& entry : save["ints"].items()) Keep(entry.key(), entry.value().get<int>());
        for (const auto& entry : save["strings"].items()) {
            Keep(entry.key(), entry.value().get<std::string>());
        }
    }

    void Note(std::string_view key, bool asText) {
        std::string family{key};
        std::erase_if(family, [](unsigned char c) { return std::isdigit(c); });
        families[family].emplace(key, asText);
    }

    void Keep(const std::string& key, Stored value) {
        Note(key, std::holds_alternative<std::string>(value));
        setup.save[key] = std::move(value);
    }

    GameSetup setup;
    /// The keys that differ only in their numbers, each with whether it is read as text.
    std::map<std::string, std::map<std::string, bool>> families;
};

void PlayAndSell(const GameSetup& setup) {
    GameDriver game{setup};
    // A save that has forgotten the tutorial begins it again, and the next start leaves it.
    game.Run(2);
    if (TutorialMgr::Instance().InBaseTutorial()) game.RestartAfter();

    // The purse cannot tell: it may be too full to notice.
    BusSpy missions{SendType::MissionValueAdd};
    GreedyPlayer{game}.Play(20);
    missions.Take();
    const BusSpy::Heard sale{SendType::MissionValueAdd, static_cast<int>(MissionType::EarnCash)};
    EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count(missions.Take(), sale) > 0; }, 600));
    EXPECT_TRUE(std::isfinite(game.Coins()) && game.Coins() >= 0) << game.Coins();
    ReachLateReads(game);
    MyIAPManager::Instance().Purchase("velmoradadticket1");
    EXPECT_GT(NoAdsMgr::Instance().ADTicketCount(), 0);
    game.PauseFor(std::chrono::hours{30});
    game.Run(2);
}

/// Damages every key, over as many games as there are `turns`; each game must still make a sale.
void PlayDamaged(const PlayedSave& played, const Damage& damage, uint32_t turns) {
    for (uint32_t turn = 0; turn < turns; ++turn) {
        GameSetup setup = played.setup;
        std::vector<std::string> damaged;
        uint32_t index = 0;
        for (const auto& [family, keys] : played.families) {
            if (index++ % turns != turn) continue;
            damaged.push_back(family);
            for (const auto& [key, asText] : keys) {
                setup.save[key] = asText ? damage.ofText : damage.ofNumber;
            }
        }

        SCOPED_TRACE(fmt::format("{}: {}", damage.name, fmt::join(damaged, " ")));
        PlayAndSell(setup);
    }
}

TEST(SavedKeys, AllDamagedAtOnceLeaveAGameThatPlaysAndSells) {
    const PlayedSave played;
    ASSERT_GT(played.families.size(), 50u);
    for (const Damage& damage : kDamages) PlayDamaged(played, damage, 1);
}

using SavedKeySweep = testing::TestWithParam<size_t>;

// One damaged key can hide another, so here most of the save stays sound. It takes minutes: run it
// under the sanitizers, with --gtest_also_run_disabled_tests, when a key is added.
TEST_P(SavedKeySweep, DISABLED_AFewDamagedAtATimeLeaveAGameThatPlaysAndSells) {
    const PlayedSave played;
    for (const auto& [family, keys] : played.families) fmt::print("{} {}\n", keys.size(), family);
    PlayDamaged(played, kDamages[GetParam()], 8);
}

INSTANTIATE_TEST_SUITE_P(Damages, SavedKeySweep, testing::Range<size_t>(0, std::size(kDamages)));

}  // namespace
}  // namespace ham
