#include "world/machine/StationInfo.h"

#include <algorithm>

#include "base/LocalSave.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/MachineInfo.h"

namespace ham {
namespace {

/// Each station makes one kind of goods more than the one before it, up to this many.
constexpr int kMaxProductCount = 3;

std::string CountKey(int worldID, int index) {
    return Util::GetSaveKey("Statio_CurItemCount", worldID, index);
}

}  // namespace

StationInfo::StationInfo(const MachineInfo& machineInfo, int index)
    : m_machineInfo(machineInfo), m_index(index) {
    // A full pile may have been given back the loads of all its forklifts, as the world counted
    // them while it was played: with the cards placed there.
    const int most = ManagerCardMgr::Instance().AsPlayedIn(machineInfo.WorldID(), [&] {
        RefreshData();
        return m_maxCount +
               static_cast<int>(machineInfo.GetValue(MachineDataType::ForkliftCapacity) *
                                machineInfo.GetValue(MachineDataType::ForkliftCount));
    });
    RefreshData();
    const int saved = LocalSave::GetInt(CountKey(machineInfo.WorldID(), index), 0);
    m_curItemCount = std::clamp(saved, 0, most);
}

void StationInfo::AddItem() {
    if (m_curItemCount >= m_maxCount) return;
    ++m_curItemCount;
    Send::SendMsg(SendType::ProductItem, m_index, m_curBrick);
    m_curBrick = (m_curBrick + 1) % std::min(m_index + 1, kMaxProductCount);
}

void StationInfo::ReduceWine(int count) {
    const int taken = std::clamp(count, 0, m_curItemCount);
    m_curItemCount -= taken;
    m_carriedCount += taken;
}

void StationInfo::Deliver(int count) {
    m_carriedCount = std::max(m_carriedCount - count, 0);
}

void StationInfo::PutBack(int count) {
    count = std::clamp(count, 0, m_carriedCount);
    m_carriedCount -= count;
    m_curItemCount += count;
}

void StationInfo::RefreshData() {
    if (const MachineData* capacity = m_machineInfo.GetData(MachineDataType::StationCapacity)) {
        m_maxCount = static_cast<int>(capacity->GetValue(true));
    }
}

void StationInfo::SaveData() const {
    if (TutorialMgr::Instance().InBaseTutorial()) return;
    LocalSave::SetInt(CountKey(m_machineInfo.WorldID(), m_index), m_curItemCount + m_carriedCount);
}

}  // namespace ham
