#pragma once

#include "engine/core/Math.h"

// What the mission panel and the two mission windows do alike.
namespace ham {

class Image;
class MissionInfo;

/// An ad doubles the reward for a set.
inline constexpr int kMissionAdMul = 2;

void ShowRewardIcon(Image* icon, const MissionInfo& mission);

// These two pay what is due, if anything, and send its icons flying from a point on the screen.
void ClaimMission(MissionInfo& mission, Vec3 from);
void ClaimMissionSet(int mul, Vec3 from);

}  // namespace ham
