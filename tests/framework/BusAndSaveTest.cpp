/*
 * Tests the message bus, the key-value save, save keys and the JSON form of saved collections. The
 * bus tests share one string: each listener adds its letter when it hears the message, and Deliver
 * sends once and hands the letters back, so the order of delivery reads as text. The save tests
 * plant odd values and read them through the typed getters.
 */
#include <gmock/gmock.h>

#include "base/LocalSave.h"
#include "base/Serialization.h"
#include "framework/core/GameStateMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

constexpr SendType kMessage = SendType::SandChange;

struct Bus : testing::Test {
    /// Signs the record with its letter, and then does whatever it has been told to.
    struct Listener : Tracked {
        Listener(Bus& bus, char name) : heard(bus.heard), letter(name) { Join(); }
        void Join() { Send::RegisterMsg(kMessage, this, &Listener::Hear); }
        void Leave() { Send::UnregisterMsg(kMessage, this, &Listener::Hear); }
        void Hear() {
            heard += letter;
            // Emptied before it runs, so an action fires once even when it sends the same message
            // again.
            if (then) std::exchange(then, {})();
        }

        std::string& heard;
        char letter;
        std::function<void()> then;
    };

    std::string Deliver() {
        Send::SendMsg(kMessage);
        return std::exchange(heard, {});
    }

    GameDriver game{EmptyScene()};
    std::string heard;
    Listener a{*this, 'a'}, b{*this, 'b'}, c{*this, 'c'};
};

TEST_F(Bus, DeliversOnceEachInOrderAndDepthFirst) {
    a.Join();
    b.then = [] { Send::SendMsg(kMessage); };
    // After a and b, the nested send runs through a, b and c, and then the outer one goes on with
    // c: "ab", "abc", "c". The second Join of a adds nothing.
    EXPECT_EQ(Deliver(), "ababcc");
}

TEST_F(Bus, WalksTheLiveList) {
    a.then = [&] { a.Leave(); };
    EXPECT_EQ(Deliver(), "ac") << "the next one moves up and is passed over";
    b.then = [&] { a.Join(); };
    EXPECT_EQ(Deliver(), "bca");
}

TEST_F(Bus, SurvivesListenersThatComeAndGoInNumbersDuringDelivery) {
    std::vector<std::unique_ptr<Listener>> crowd;
    a.then = [&] {
        while (crowd.size() < 100) crowd.push_back(std::make_unique<Listener>(*this, 'x'));
    };
    c.then = [&] { crowd.resize(1); };
    EXPECT_EQ(Deliver(), "abcx");
}

TEST(LocalSave, ReadsOddValuesAsNeutralOnes) {
    GameDriver game{EmptyScene().With("two", 2).With("text", "abc")};
    // The default is for absent keys alone: a stored value that does not fit gives false or zero
    // instead.
    EXPECT_FALSE(LocalSave::GetBool("two", true));
    EXPECT_TRUE(LocalSave::GetBool("absent", true));
    EXPECT_EQ(LocalSave::GetDouble("text", 5), 0);
    EXPECT_EQ(LocalSave::GetDouble("absent", 5), 5);
    EXPECT_EQ(LocalSave::GetStamp("text"), 0);
    EXPECT_FALSE(LocalSave::GetDate("text"));
}

TEST(LocalSave, AKeyKeepsItsBaseAsItStandsAndNamesEnums) {
    EXPECT_EQ(Util::GetSaveKey("{0}_Count", GameState::Main, 3), "{0}_Count_Main_3");
}

TEST(SavedCollections, KeepTheirJsonFormAndSurviveDamage) {
    GameDriver game{EmptyScene()};
    LocalSave::SetList<int>("list", {3, 1});
    EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[3,1]})");
    EXPECT_EQ(LocalSave::GetList<int>("list"), (std::vector{3, 1}));
    EXPECT_TRUE(LocalSave::GetList<std::string>("list").empty());
    EXPECT_TRUE(LocalSave::GetList<int>("absent").empty());

    using Pairs = Serialization<int, bool>;
    const auto uneven = nlohmann::json::parse(R"({"keys":[1,2],"values":[true]})").get<Pairs>();
    // The key 2 has no value to pair with and is dropped.
    EXPECT_EQ(nlohmann::json(Pairs{uneven.ToDictionary()}).dump(),
              R"({"keys":[1],"values":[true]})");
}

}  // namespace
}  // namespace ham
