/*
 * Keeps one world's raw stock and meat, and turns the stock into goods. Update gathers
 * speed-scaled time, and each full cycle hands one good to each open station, paid for with one
 * unit of stock. The stock and meat totals change through two setters that bound the value and
 * save it, except during the base tutorial. The income and goods rates are worked out from the
 * upgrade rows on demand, while the production speed and pile limits are stored and need
 * RefreshData after an upgrade.
 */
#include "world/machine/MachineInfo.h"

#include "base/LocalSave.h"
#include "engine/core/Time.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/office/OfficeMgr.h"

namespace ham {
namespace {

using enum MachineDataType;

/// Seconds between two goods of a station, before upgrades.
constexpr float kStepTime = 3;

/// Seconds that a forklift's round trip is taken to last, before upgrades.
constexpr float kForkliftTime = 20;

/// Far more than the lanes and the way in ever hold, even for a player who switches worlds often
/// while the hall is full: a bound on what a damaged save brings into the hall.
constexpr int kMaxMeatCount = 4000;

// The braces are part of the stored key.
std::string SandKey(int worldID) {
    return Util::GetSaveKey("{0}_MachineSandCount", worldID);
}

std::string MeatKey(int worldID) {
    return Util::GetSaveKey("MachineMeatCount", worldID);
}

const OfficeInfo& OfficeOf(int worldID) {
    return *OfficeMgr::Instance().GetInfo(worldID);
}

// A missing row counts as one that can't be bought, so lookups can be passed in unchecked.
bool CanBuy(const BaseUpgradeData* item) {
    return item && item->CanUpgrade();
}

}  // namespace

// Stations are made up to the top level of MachineLv, not the current one, so buying a level opens
// a station that already exists. The list doesn't grow afterwards, which keeps the pointers from
// GetStation valid.
MachineInfo::MachineInfo(int worldID)
    : UpgradeSet(worldID),
      m_sandCount(std::clamp(LocalSave::GetInt(SandKey(worldID), 0), 0, kMaxSandCount)),
      m_meatCount(std::clamp(LocalSave::GetInt(MeatKey(worldID), 0), 0, kMaxMeatCount)) {
    RefreshData();
    const MachineData* stations = GetData(MachineLv);
    for (int i = 0; stations && i < stations->GetMaxLevel(); ++i)
        m_stationList.emplace_back(*this, i);
}

void MachineInfo::Update() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.baseTutorialState() == BaseTutorialState::TruckUnload || tutorial.CantMove(true))
        return;
    if (m_sandCount < 1) return;
    // With a ProductSpeed value of 0.5 the factor is 1.5, so a 3-second cycle takes 2 seconds.
    // Time stands still without stock, but runs on while CanProduct refuses, so goods then come at
    // the first tick that allows them.
    m_curTime += Time::Delta() * m_speedProfit;
    if (m_curTime < kStepTime || !tutorial.CanProduct()) return;
    m_curTime = 0;
    Produce();
}

void MachineInfo::Produce() {
    // Lower stations are served first: at level 3 with 2 units left, stations 0 and 1 get a good
    // and station 2 gets none.
    for (int i = 0; i < GetDataLv(MachineLv) && m_sandCount > 0; ++i) {
        StationInfo* station = GetStation(i);
        if (!station) return;
        station->AddItem();
        MinusSand(1, true);  // Even at a full station: letting the goods pile up wastes stock.
    }
}

void MachineInfo::SetSandCount(int value) {
    m_sandCount = std::clamp(value, 0, kMaxSandCount);
    if (!TutorialMgr::Instance().InBaseTutorial())
        LocalSave::SetInt(SandKey(WorldID()), m_sandCount);
    Send::SendMsg(SendType::OnSmelterCountChange, value);
}

void MachineInfo::SetMeatCount(int value) {
    m_meatCount = std::max(value, 0);
    // The carcasses on their way are folded into the saved number: 10 pieces and 2 carcasses are
    // stored as 10 + 4 * 2 = 18.
    if (!TutorialMgr::Instance().InBaseTutorial())
        LocalSave::SetInt(MeatKey(WorldID()), m_meatCount + kMeatPerCarcass * m_inboundCount);
}

void MachineInfo::AddMeat(int count) {
    SetMeatCount(m_meatCount + count);
}

void MachineInfo::AddInbound(int count) {
    m_inboundCount = std::max(m_inboundCount + count, 0);
    // Setting the same meat count again writes the save with the new inbound count.
    SetMeatCount(m_meatCount);
}

void MachineInfo::ReceiveInbound(int meat) {
    // The carcass must leave the inbound count before its meat is added, or the save made by
    // AddMeat would hold it twice.
    m_inboundCount = std::max(m_inboundCount - 1, 0);
    AddMeat(meat);
}

void MachineInfo::BringInInbound() {
    // The exchange empties the count before AddMeat runs, so that its save doesn't include the
    // same carcasses again.
    AddMeat(kMeatPerCarcass * std::exchange(m_inboundCount, 0));
}

void MachineInfo::AddSand(int count, bool sendMsg) {
    SetSandCount(m_sandCount + count);
    if (sendMsg) Send::SendMsg(SendType::SandChange);
}

StationInfo* MachineInfo::GetStation(int index) {
    return index >= 0 && index < std::ssize(m_stationList) ? &m_stationList[index] : nullptr;
}

double MachineInfo::GetSecondIncome() const {
    const double price = OfficeOf(WorldID()).GetValue(OfficeDataType::BrickPrice);
    const double speed = GetValue(ProductSpeed);
    // At price 10, level 2 and speed 0.5, a cycle lasts 3 / 1.5 = 2 seconds and brings 20, so the
    // result is 10.
    return price * GetDataLv(MachineLv) / (kStepTime / (speed + 1));
}

float MachineInfo::GetSecondBrick() const {
    const OfficeData* speed = OfficeOf(WorldID()).GetData(OfficeDataType::ForkliftSpeed);
    const float tripTime = kForkliftTime * (1 - (speed ? speed->GetValue(true) : 0));
    // A speed value of 0.5 halves the trip to 10 seconds; 2 forklifts carrying 4 each then move
    // 0.8 goods a second.
    return GetValue(ForkliftCapacity) * GetValue(ForkliftCount) / tripTime;
}

std::vector<BaseUpgradeData*> MachineInfo::UpgradeList() const {
    const OfficeInfo& office = OfficeOf(WorldID());
    std::vector<BaseUpgradeData*> rows{office.GetData(OfficeDataType::BrickPrice),
                                       GetData(ProductSpeed), GetData(ForkliftCapacity),
                                       office.GetData(OfficeDataType::ForkliftSpeed),
                                       GetData(StationCapacity)};
    std::erase(rows, nullptr);
    return rows;
}

std::vector<MachineData*> MachineInfo::GetPCDatas() const {
    std::vector<MachineData*> rows = GetDatas();
    std::erase_if(rows, [](const MachineData* item) {
        return item->Type() != PeelSpeed1 && item->Type() != CutSpeed1;
    });
    return rows;
}

bool MachineInfo::CanUpgradeCheck(std::string_view tag) const {
    if (tag == "Peel") return CanBuy(GetData(PeelSpeed1));
    if (tag == "Cut") return CanBuy(GetData(CutSpeed1));
    // Any other tag means the building, where the peel and cut counts matter too although
    // UpgradeList leaves them out.
    return std::ranges::any_of(UpgradeList(), CanBuy) || CanBuy(GetData(PeelCount)) ||
           CanBuy(GetData(CutCount));
}

void MachineInfo::RefreshData() {
    m_speedProfit = GetValue(ProductSpeed) + 1;
    for (StationInfo& station : m_stationList) station.RefreshData();
}

void MachineInfo::SaveData() {
    // Passing the current values through the setters writes them again, which also stores changes
    // made while the tutorial held saving back.
    SetSandCount(m_sandCount);
    SetMeatCount(m_meatCount);
    for (const StationInfo& station : m_stationList) station.SaveData();
}

}  // namespace ham
