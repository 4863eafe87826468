#pragma once

#include "framework/core/Send.h"
#include "framework/ui/MainWindow.h"
#include "progression/missions/MissionMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/GameDriver.h"

// Short cuts through the missions and the tutorial, for the tests and the gallery.
namespace ham {

inline const std::string kTopMission = "Root/Top/TopLayout/Mission/bg/";

/// Reports as much as the mission in that slot asks for.
inline void ReachMission(size_t slot) {
    const MissionInfo& mission = MissionMgr::Instance().GetInfoList()[slot];
    Send::SendMsg(SendType::MissionValueSet, mission.Type(), mission.TargetValue(), 0);
}

/// Reaches the three missions in turn, and collects each on the top bar.
inline void ClaimAllMissions(GameDriver& game) {
    for (size_t slot = 0; slot < MissionWorldGroup::MAX_SELECT_MISSION; ++slot) {
        ReachMission(slot);
        game.Tap<MainWindow>(kTopMission + "panel/1/btn");
    }
}

/// Completes the steps before that one without playing them.
inline void SkipTutorialTo(BaseTutorialState step) {
    TutorialMgr& tutorial = TutorialMgr::Instance();
    while (tutorial.InBaseTutorial() && tutorial.baseTutorialState() != step) {
        tutorial.NextBaseTutorial(tutorial.baseTutorialState());
    }
}

}  // namespace ham
