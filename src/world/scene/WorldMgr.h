#pragma once

#include <vector>

#include "engine/core/App.h"
#include "world/scene/WorldInfo.h"

namespace ham {

/// Knows the worlds and which of them is current: the only one that runs and is drawn.
class WorldMgr : public Singleton<WorldMgr> {
public:
    static constexpr int kFirstWorldID = 1;

    void Init();

    int CurWorldID() const { return m_curWorldID; }
    std::vector<WorldInfo>& GetWorldInfos() { return m_worldList; }

    /// Switches at once, and hides the change of scenery behind the loading window.
    void ChangeWorld(int worldID);

private:
    int m_curWorldID = kFirstWorldID;
    std::vector<WorldInfo> m_worldList;
};

}  // namespace ham
