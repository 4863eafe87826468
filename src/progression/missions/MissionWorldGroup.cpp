/*
 * Holds a world's missions and the slots in play, and moves them from set to set. SetMissionInfo
 * gives a slot the first mission that was never offered; when all slots are claimed, AllComplete
 * counts the set and OfferNextSet refills them. Progress goes to the slots that still count the
 * reported type.
 */
#include "progression/missions/MissionWorldGroup.h"

#include <algorithm>

#include "framework/core/Send.h"

namespace ham {
namespace {

constexpr auto kUsedUpKey = "MISSION_USED_UP_KEY";

}  // namespace

MissionWorldGroup::MissionWorldGroup(int worldID)
    : m_worldID(worldID),
      m_completeGroupCount(Util::GetSaveKey("COMPELTE_MISSION_GROUP_COUNT", worldID)),
      m_isUsedUp(LocalSave::GetBool(Util::GetSaveKey(kUsedUpKey, worldID))) {
    for (const auto& [id, row] : RefMission::cacheMap()) {
        if (row.FactorId == worldID) m_missions.emplace_back(row);
    }
    // The missions must all be in place by now, since each slot looks up its own and keeps a
    // pointer to it.
    for (int index = 0; index < MAX_SELECT_MISSION; ++index) {
        MissionInfo& slot = m_curMissionList.emplace_back(*this, index);
        // This fills the slots of a new save, and also a slot whose target is still 0.
        if (!slot.Ref() || slot.TargetValue() == 0) SetMissionInfo(slot);
    }
    // A newer table may have brought more missions.
    if (m_isUsedUp) OfferNextSet();
}

MissionData* MissionWorldGroup::GetMissionData(int id) {
    // An id that is not among this world's rows gives null, which leaves the slot without a
    // mission.
    const auto found =
        std::ranges::find(m_missions, id, [](const auto& data) { return data.ref.MissionId; });
    return found == m_missions.end() ? nullptr : &*found;
}

void MissionWorldGroup::MissionValueAdd(MissionType type, double amount) {
    for (MissionInfo& slot : m_curMissionList) {
        if (slot.IsCounting(type)) slot.SetCurValue(slot.CurValue() + amount);
    }
}

void MissionWorldGroup::MissionValueSet(MissionType type, double value) {
    for (MissionInfo& slot : m_curMissionList) {
        if (slot.IsCounting(type)) slot.SetCurValue(value);
    }
}

bool MissionWorldGroup::IsCanComplete() const {
    return std::ranges::any_of(m_curMissionList, &MissionInfo::CanComplete);
}

void MissionWorldGroup::RefreshMissionTip() {
    const auto count =
        static_cast<int>(std::ranges::count_if(m_curMissionList, &MissionInfo::CanComplete));
    // The exchange stores the new count and returns the old one, so going from 1 to 2 sends the
    // message and staying at 2 does not.
    if (std::exchange(m_canCompleteCount, count) != count) Send::SendMsg(SendType::MissionTip);
}

bool MissionWorldGroup::IsCurMissionAllComplete() const {
    // After the last set the slots stay claimed; without the flag its reward would fall due again.
    return !m_isUsedUp && std::ranges::all_of(m_curMissionList, &MissionInfo::IsClaimed);
}

void MissionWorldGroup::AllComplete() {
    if (!IsCurMissionAllComplete()) return;
    m_completeGroupCount.Add(1);
    OfferNextSet();
    Send::SendMsg(SendType::MissionChange);
}

// SetData marks the mission as Doing, so the next call finds the one after it.
void MissionWorldGroup::SetMissionInfo(MissionInfo& slot) {
    const auto next = std::ranges::find(m_missions, MissionState::None,
                                        [](const auto& data) { return data.state.Get(); });
    if (next != m_missions.end()) slot.SetData(*next);
}

void MissionWorldGroup::OfferNextSet() {
    for (MissionInfo& slot : m_curMissionList) {
        // When fewer missions are left than slots, the remaining slots keep their claimed ones:
        // with 7 missions, the third set has one new mission and two already claimed.
        if (slot.IsClaimed()) SetMissionInfo(slot);
    }
    // If no slot received a new mission, all are still claimed, and the group is used up.
    m_isUsedUp = std::ranges::all_of(m_curMissionList, &MissionInfo::IsClaimed);
    LocalSave::SetBool(Util::GetSaveKey(kUsedUpKey, m_worldID), m_isUsedUp);
}

}  // namespace ham
