#pragma once

#include "framework/core/SaveKey.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/Saved.h"

namespace ham {

/// `None` has never been offered; `Complete` has been claimed.
enum class MissionState { None, Doing, Complete };

using SavedMissionState = SavedEnum<MissionState::None, MissionState::Complete>;

/// One mission of a world's list, and how far it has come. It is offered only once.
struct MissionData {
    explicit MissionData(const RefMission& row)
        : ref(row), state(Util::GetSaveKey("MISSION_STATE", row.MissionId)) {}

    const RefMission& ref;
    SavedMissionState state;
};

}  // namespace ham
