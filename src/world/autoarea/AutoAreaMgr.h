/*
 * Keeps one AutoAreaInfo per world and lends out pointers to them, which are null for a world
 * without an area.
 */
#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "world/autoarea/AutoAreaInfo.h"

namespace ham {

/// Owns every world's automatic supply area.
class AutoAreaMgr : public Singleton<AutoAreaMgr> {
public:
    void Init();

    AutoAreaInfo* GetInfo(int worldID) { return m_infoDic.Find(worldID); }
    AutoAreaInfo* CurAutoAreaInfo();

private:
    void OnSaveData();

    PerWorld<AutoAreaInfo> m_infoDic;
};

}  // namespace ham
