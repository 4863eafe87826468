/*
 * Joins each payment to its ShowFlyCoin message: a single mission sends the message before it is
 * claimed, a set afterwards, since the amount paid comes back from the claim.
 */
#include "progression/missions/MissionRewards.h"

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/core/Util.h"
#include "progression/missions/MissionMgr.h"

namespace ham {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

void ShowRewardIcon(Image* icon, const MissionInfo& mission) {
    Util::SetSprite(icon, mission.rewardType() == RewardType::Coin ? "Icon_gold" : "diamond_13");
}

void ClaimMission(MissionInfo& mission, Vec3 from) {
    if (!mission.CanComplete()) return;
    if (mission.rewardType() == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, from, mission.Reward());
    } else {
        // For cash the message carries a fixed 10, however large the reward is.
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, from, kFlyingCoins);
    }
    mission.CompleteMission();
}

void ClaimMissionSet(int mul, Vec3 from) {
    const int diamonds = MissionMgr::Instance().CurMissionAllComplete(mul);
    // A result of 0 means that nothing was due, so no icons fly.
    if (diamonds > 0) Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, from, diamonds);
}

}  // namespace ham
