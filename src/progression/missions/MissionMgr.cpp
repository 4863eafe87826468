/*
 * Builds a group of missions for each world that has any, routes progress messages to the right
 * group and pays for finished sets. Init must run first, since it fills the groups and registers
 * the handlers; later reports reach OnMissionValue, which updates the slots, tells listeners and
 * recounts the claimable missions. A set's reward goes through CurMissionAllComplete, which also
 * moves the group on and saves.
 */
#include "progression/missions/MissionMgr.h"

#include <algorithm>

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Launch.h"
#include "framework/core/Send.h"
#include "progression/missions/MissionReport.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr auto kGuideKey = "MISSION_GUIDE_KEY";
// The guide ends once a single world has had this many sets paid.
constexpr int kGuidedSets = 2;

bool HasMissions(int worldID) {
    return std::ranges::any_of(RefMission::cacheMap(),
                               [=](const auto& entry) { return entry.second.FactorId == worldID; });
}

}  // namespace

void MissionMgr::Init() {
    m_missionGuide = LocalSave::GetBool(kGuideKey, true);
    // Without a saved key the choice is made here, and SetMissionGuide writes it, so later starts
    // read the key instead.
    if (!LocalSave::HasKey(kGuideKey)) SetMissionGuide(TutorialMgr::Instance().GameCount() == 1);

    for (const auto& [worldID, world] : RefWorld::cacheMap()) {
        // The id is passed twice, as the key and as the constructor's argument; the group is built
        // in place because it cannot be copied.
        if (HasMissions(worldID)) m_groupDic.try_emplace(worldID, worldID);
    }
    RefreshMissionTip();

    Send::RegisterMsg(SendType::MissionValueAdd, this,
                      [this](const Payload& msg) { OnMissionValue(msg, false); });
    Send::RegisterMsg(SendType::MissionValueSet, this,
                      [this](const Payload& msg) { OnMissionValue(msg, true); });
    Send::RegisterMsg(SendType::WorldChange, this, &MissionMgr::RefreshMissionTip);
    Send::RegisterMsg(SendType::MissionComplete, this, &MissionMgr::OnMissionComplete);
}

MissionWorldGroup* MissionMgr::GetGroup(int worldID) {
    const auto found = m_groupDic.find(worldID);
    return found == m_groupDic.end() ? nullptr : &found->second;
}

MissionWorldGroup* MissionMgr::CurGroup() {
    return GetGroup(WorldMgr::Instance().CurWorldID());
}

std::span<MissionInfo> MissionMgr::GetInfoList() {
    MissionWorldGroup* group = CurGroup();
    return group ? group->CurMissionList() : std::span<MissionInfo>{};
}

bool MissionMgr::IsCurMissionAllComplete() {
    const MissionWorldGroup* group = CurGroup();
    return group && group->IsCurMissionAllComplete();
}

int MissionMgr::CurMissionAllComplete(int mul) {
    // Once paid, a set is replaced or marked as used up, so a second call ends here with 0. With a
    // mul of 2 the first call pays 10 * 2 = 20.
    if (!IsCurMissionAllComplete()) return 0;
    const int diamonds = TOTAL_REWARD * mul;
    {
        const Send::Batch batch;
        CurrencyMgr::Instance().AddDiamond(diamonds);
        MissionWorldGroup& group = *CurGroup();
        group.AllComplete();
        // The count is read after AllComplete, which raises it, so paying the second set already
        // ends the guide.
        if (m_missionGuide && group.CompleteGroupCount() >= kGuidedSets) SetMissionGuide(false);
        RefreshMissionTip();
    }
    Launch::SaveInPlay();
    return diamonds;
}

void MissionMgr::RefreshMissionTip() {
    if (MissionWorldGroup* group = CurGroup()) group->RefreshMissionTip();
}

void MissionMgr::SetMissionGuide(bool value) {
    m_missionGuide = value;
    LocalSave::SetBool(kGuideKey, value);
    if (!value) Send::SendMsg(SendType::HideMissionGuide);
}

void MissionMgr::OnMissionValue(const Payload& msg, bool isTotal) {
    // The order of the fields must match what ReportMissionCount sends: type, amount, world.
    const auto type = msg.Get<MissionType>(0);
    const auto value = msg.Get<double>(1);
    const auto worldID = msg.Get<int>(2);
    MissionWorldGroup* group = worldID == kCurMissionWorld ? CurGroup() : GetGroup(worldID);

    // This comes before the test for a group, so managers count even when the current world has no
    // missions. The value replaces the old one even if the message asked to add.
    if (type == MissionType::NewManager) {
        // The value is the size of the collection, which all worlds share.
        for (auto& [id, each] : m_groupDic) each.MissionValueSet(type, value);
    } else if (!group) {
        return;
    } else if (isTotal) {
        group->MissionValueSet(type, value);
    } else {
        group->MissionValueAdd(type, value);
    }
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::OnMissionComplete() {
    // The claim has changed how many missions are claimable, so the tip is counted again.
    RefreshMissionTip();
    m_missionFinishCount.Add(1);
}

}  // namespace ham
