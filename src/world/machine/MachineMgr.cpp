/*
 * Holds the processing buildings of all worlds and routes game messages to them. Production and
 * added stock concern the current world's building alone, while upgrades and saving reach every
 * building. A world change settles the buildings that aren't current and restarts the current
 * one's cycle. Lookups for the current world give null or zero when it has no building.
 */
#include "world/machine/MachineMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/Send.h"
#include "monetisation/boosts/ADUpType.h"
#include "progression/managers/ManagerCardMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void MachineMgr::Init() {
    // The buildings must exist before the handlers are registered, because the handlers walk this
    // table.
    m_infoDic.Build();
    InitMsg();
}

void MachineMgr::InitMsg() {
    Send::RegisterMsg(SendType::MachineUpgrade, this, &MachineMgr::OnMachineUpgrade);
    Send::RegisterMsg(SendType::ADUpUse, this, &MachineMgr::OnADUpUse);
    Send::RegisterMsg(SendType::WorldChange, this, &MachineMgr::OnWorldChange);
    Send::RegisterMsg(SendType::SaveData, this, &MachineMgr::OnSaveData);
    Send::RegisterMsg(SendType::AddMachineProductCount, this,
                      &MachineMgr::OnAddMachineProductCount);
}

void MachineMgr::Update() {
    if (MachineInfo* machine = CurMachineInfo()) machine->Update();
}

MachineInfo* MachineMgr::GetInfo(int worldID) {
    MachineInfo* machine = m_infoDic.Find(worldID);
    // CurMachineInfo does the same lookup without logging; Update calls it every tick, and a null
    // there is simply skipped.
    if (!machine) Log::Error("Get Machine Error: {}", worldID);
    return machine;
}

MachineInfo* MachineMgr::CurMachineInfo() {
    return m_infoDic.Find(WorldMgr::Instance().CurWorldID());
}

MachineData* MachineMgr::GetData(MachineDataType type) {
    const MachineInfo* machine = CurMachineInfo();
    return machine ? machine->GetData(type) : nullptr;
}

StationInfo* MachineMgr::GetStation(int index) {
    MachineInfo* machine = CurMachineInfo();
    return machine ? machine->GetStation(index) : nullptr;
}

double MachineMgr::GetSecondIncome() {
    const MachineInfo* machine = CurMachineInfo();
    return machine ? machine->GetSecondIncome() : 0;
}

double MachineMgr::GetMostSecondIncome() {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    double best = 0;
    for (const auto& [worldID, machine] : m_infoDic) {
        // Each world is measured as if played with its own cards, and only the largest income is
        // kept. A best of 200 with a card effect of 0.5 gives a bound of 300.
        best = std::max(best, cards.AsPlayedIn(worldID, [&] { return machine.GetSecondIncome(); }));
    }
    // The cards placed may have been others when it was earned: no placement raises the price of
    // a ham by more than all the cards that can raise it, at their last level.
    return best *
           (1 + cards.GetMostSkillEffect(ManagerCardType::Office, ManagerCardSkill::BrickPrice));
}

void MachineMgr::OnMachineUpgrade() {
    // The handler reads no world from the message, so every building takes its values again.
    // Repeating this changes nothing when no upgrade has moved.
    for (auto& [worldID, machine] : m_infoDic) machine.RefreshData();
}

void MachineMgr::OnWorldChange() {
    MachineInfo* current = CurMachineInfo();
    // The world that was left has had its views cleared, with the carcasses on its way in.
    for (auto& [worldID, machine] : m_infoDic) {
        // Compared by address: with no current building, every world brings its carcasses in.
        if (&machine != current) machine.BringInInbound();
    }
    if (current) current->ResetTimer();
}

void MachineMgr::OnSaveData() {
    for (auto& [worldID, machine] : m_infoDic) machine.SaveData();
}

void MachineMgr::OnAddMachineProductCount(const Payload& msg) {
    if (MachineInfo* machine = CurMachineInfo()) machine->AddSand(msg.Get<int>(0), true);
}

void MachineMgr::OnADUpUse(const Payload& msg) {
    if (msg.Get<ADUpType>(0) != ADUpType::ForkliftUp) return;
    // The flag is set before the messages go out, so that listeners asking ForkliftSpeedUp get the
    // new state. The upgrade message carries no row type here, so the hall refreshes without
    // playing its upgrade effect.
    m_forkliftSpeedUp = msg.Get<bool>(1);
    Send::SendMsg(SendType::MachineUpgrade);
    Send::SendMsg(SendType::ADUpChange, ADUpType::ForkliftUp);
}

}  // namespace ham
