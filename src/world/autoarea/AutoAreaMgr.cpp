/*
 * Builds the areas once, finds the one for the world being played, and has every area write its
 * count when SaveData is broadcast.
 */
#include "world/autoarea/AutoAreaMgr.h"

#include "framework/core/Send.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void AutoAreaMgr::Init() {
    m_infoDic.Build();
    Send::RegisterMsg(SendType::SaveData, this, &AutoAreaMgr::OnSaveData);
}

AutoAreaInfo* AutoAreaMgr::CurAutoAreaInfo() {
    return GetInfo(WorldMgr::Instance().CurWorldID());
}

void AutoAreaMgr::OnSaveData() {
    for (const auto& [worldID, area] : m_infoDic) area.SaveData();
}

}  // namespace ham
