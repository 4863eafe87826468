#pragma once

#include <map>

#include "framework/data/WorldRecords.h"

namespace ham {

/// One `Info` for each row of the world table. They never move, so others may point at them.
template <class Info>
class PerWorld {
public:
    /// Constructs each from its world id, in table order.
    void Build() {
        for (const auto& [worldID, row] : RefWorld::cacheMap())
            m_infos.try_emplace(worldID, worldID);
    }

    Info* Find(int worldID) {
        const auto found = m_infos.find(worldID);
        return found == m_infos.end() ? nullptr : &found->second;
    }

    auto begin() { return m_infos.begin(); }
    auto end() { return m_infos.end(); }

private:
    std::map<int, Info> m_infos;
};

}  // namespace ham
