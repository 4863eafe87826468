/*
 * Restores the current world from the save, builds the world list from the table, and announces
 * each switch.
 */
#include "world/scene/WorldMgr.h"

#include "base/LocalSave.h"
#include "framework/core/GameStateMgr.h"
#include "framework/core/Send.h"
#include "framework/data/WorldRecords.h"
#include "framework/ui/LoadingWindow.h"

namespace ham {
namespace {

constexpr const char* kCurWorldKey = "CurWorldID";

}  // namespace

void WorldMgr::Init() {
    const int saved = LocalSave::GetInt(kCurWorldKey, kFirstWorldID);
    // A saved id that the table lacks falls back to the first world.
    m_curWorldID = RefWorld::cacheMap().contains(saved) ? saved : kFirstWorldID;
    for (const auto& [worldID, row] : RefWorld::cacheMap()) {
        WorldInfo& world = m_worldList.emplace_back(row);
        // The first world is granted free and saved as owned.
        if (worldID == kFirstWorldID && !world.IsUnlock()) world.SetIsUnlock(true);
    }
}

void WorldMgr::ChangeWorld(int worldID) {
    if (worldID == m_curWorldID) return;
    // Must precede the message, since the views that answer it ask CurWorldID which world to show.
    m_curWorldID = worldID;
    LocalSave::SetInt(kCurWorldKey, worldID);
    Send::SendMsg(SendType::WorldChange);
    LoadingWindow::Instance().SetData();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
}

}  // namespace ham
