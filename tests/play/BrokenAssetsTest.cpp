#include <gtest/gtest.h>

#include "support/Plant.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// The templates whose children the code binds, and those that it only shows.
const std::string kBound[] = {
    "AutoArea/AutoArea_1", "Excavator/DiePig",  "Excavator/Excavator_1", "Excavator/Pig",
    "Forklift/Forklift_1", "Machine/Machine_1", "Office/Office_1",       "OutPut/OutPut_1",
    "Product/Product_1",   "Train/Train_1",     "Truck/Truck_1",
};
const std::string kShown[] = {"Brick/Brick_1", "Meat/Bone_1", "Meat/Meat_2", "World/World_1"};

const std::string kUnreadable = "at: [";
const std::string kHollow = "at: [0, 0, 0]";

/// A template, and what is put in its place.
class BrokenTemplate : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(BrokenTemplate, IsLoggedAndTheGameGoesOn) {
    const auto& [name, content] = GetParam();
    GameSetup setup = FullyUpgraded();
    setup.assets["Prefab/" + name + ".yaml"] = content;
    // An error that names the template, and any that follow from it.
    setup.expectedErrors = {name.substr(name.find('/') + 1), ""};
    setup.frameTime = 0.2f;
    GameDriver game{setup};

    game.Run(100);
    WorldMgr::Instance().ChangeWorld(2);
    game.Run(3);
    WorldMgr::Instance().ChangeWorld(1);
    game.Run(10);
}

using testing::Combine, testing::Values, testing::ValuesIn;
INSTANTIATE_TEST_SUITE_P(Bound, BrokenTemplate,
                         Combine(ValuesIn(kBound), Values(kUnreadable, kHollow)));
INSTANTIATE_TEST_SUITE_P(Shown, BrokenTemplate, Combine(ValuesIn(kShown), Values(kUnreadable)));

}  // namespace
}  // namespace ham
