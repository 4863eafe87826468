#pragma once

#include "framework/core/Send.h"
#include "framework/data/DesignEnums.h"

namespace ham {

/// In a message to the missions, this world id stands for the current world.
inline constexpr int kCurMissionWorld = 0;

/// Counts a deed of the player's towards a world's missions.
inline void ReportMissionCount(MissionType type, double amount = 1,
                               int worldID = kCurMissionWorld) {
    Send::SendMsg(SendType::MissionValueAdd, type, amount, worldID);
}

}  // namespace ham
