/*
 * Runs one mission slot: restores it from the save, counts progress towards a target and pays the
 * reward. The group hands in a mission through SetData, which draws and saves a target;
 * SetCurValue then moves the progress until IsCounting turns false, and CompleteMission claims.
 * Where the progress is read from depends on the mission: the slot's own save, an upgrade's saved
 * level or the manager collection. Code that reads the mission's row needs m_data, which is null
 * for a slot without a mission.
 */
#include "progression/missions/MissionInfo.h"

#include <cmath>

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Launch.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/RefLanguage.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionWorldGroup.h"
#include "world/machine/MachineMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductMgr.h"

namespace ham {
namespace {

constexpr auto kCurKey = "MISSION_CUR_KEY";
constexpr auto kTargetKey = "MISSION_TARGET_KEY";

/// A cash mission asks for two to five such spans of the present income.
constexpr double kCashSpanSeconds = 600;
constexpr int kMinCashSpans = 2;
constexpr int kMaxCashSpans = 5;

bool IsCash(MissionType type) {
    return type == MissionType::EarnCash || type == MissionType::SpendCash;
}

// Current value and target both pass through here, so negative, infinite and NaN values become 0,
// and 3.6 becomes 4.
double WholeAmount(double value) {
    return std::isfinite(value) && value > 0 ? std::nearbyint(value) : 0;
}

// Fixed notation without decimals keeps a large amount from being written with an exponent.
void SaveAmount(const std::string& key, double amount) {
    LocalSave::SetString(key, fmt::format("{:.0f}", amount));
}

// A cash target scales with the income at the moment of drawing: at 50 a second and three spans it
// is 50 * 600 * 3 = 90000. Other types take the row's condition as it is.
double DrawTarget(const RefMission& row) {
    if (!IsCash(row.MissionType)) return row.Condition;
    return MachineMgr::Instance().GetSecondIncome() * kCashSpanSeconds *
           ToolMgr::RangeWithMax(kMinCashSpans, kMaxCashSpans);
}

/// What the upgrade that a `Global` mission follows has saved.
double SavedLevel(const RefMission& row) {
    // The type's text doubles as the name in the upgrade's save key, except for MachineCapacity,
    // whose level is kept under StationCapacity.
    const std::string name = row.MissionType == MissionType::MachineCapacity
                                 ? ToText(MachineDataType::StationCapacity)
                                 : ToText(row.MissionType);
    const std::string key = Util::GetSaveKey(ToText(row.FactorId), name);
    // An upgrade with nothing saved counts as level 1.
    return IsCash(row.MissionType) ? LocalSave::GetDouble(key) : LocalSave::GetInt(key, 1);
}

/// The current world's upgrade whose level missions of this type count, if they count one.
const BaseUpgradeData* UpgradeOf(MissionType type) {
    MachineMgr& machine = MachineMgr::Instance();
    ProductMgr& intake = ProductMgr::Instance();
    OfficeMgr& office = OfficeMgr::Instance();
    // Types without an upgrade, such as the cash ones, end in null, which MissionCanUpgradeCheck
    // takes as a no.
    switch (type) {
        using enum MissionType;
        case ForkliftCapacity: return machine.GetData(MachineDataType::ForkliftCapacity);
        case ForkliftCount: return machine.GetData(MachineDataType::ForkliftCount);
        case MachineCapacity: return machine.GetData(MachineDataType::StationCapacity);
        case ExcavatorCapacity: return intake.GetData(ProductDataType::ExcavatorCapacity);
        case ExcavatorSpeed: return intake.GetData(ProductDataType::ExcavatorSpeed);
        case ExcavatorCount: return intake.GetData(ProductDataType::ExcavatorCount);
        case TruckCount: return intake.GetData(ProductDataType::TruckCount);
        case BrickPrice: return office.GetData(OfficeDataType::BrickPrice);
        case TruckSpeed: return office.GetData(OfficeDataType::TruckSpeed);
        case ForkliftSpeed: return office.GetData(OfficeDataType::ForkliftSpeed);
        default: return nullptr;
    }
}

}  // namespace

// The order of the members matters: SaveKey needs the world and the index, and the lookup needs
// the data id. The group must have filled its mission list before it makes a slot, or the lookup
// finds nothing.
MissionInfo::MissionInfo(MissionWorldGroup& group, int missionIndex)
    : m_worldID(group.WorldID()),
      m_missionIndex(missionIndex),
      m_dataID(SaveKey("MISSION_DATA_ID_KEY")),
      m_state(SaveKey("MISSION_STATE_KEY")),
      m_targetValue(WholeAmount(LocalSave::GetDouble(SaveKey(kTargetKey)))),
      m_data(group.GetMissionData(DataID())) {
    if (!m_data) return;
    // Only a damaged save has a mission in a slot that is neither running nor claimed.
    if (State() == MissionState::None) m_state.Set(MissionState::Doing);
    Refresh();
}

// The share is not capped: a level that is already past the target gives more than 1.
float MissionInfo::Progress() const {
    return m_targetValue > 0 ? static_cast<float>(m_curValue / m_targetValue) : 0;
}

std::string MissionInfo::GetDesc() const {
    if (!m_data) return {};
    const std::string target =
        IsCash(Type()) ? ToolMgr::ACNum(m_targetValue) : NumberText(m_targetValue, "0");
    return RefLanguage::GetValueParam(m_data->ref.Desc, {&target, 1});
}

// The test for a positive target keeps a slot whose target came out as 0 from counting as complete
// at 0 of 0.
bool MissionInfo::CanComplete() const {
    return m_data && State() == MissionState::Doing && m_targetValue > 0 &&
           m_curValue >= m_targetValue;
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    {
        const Send::Batch batch;
        // Both states change before the reward and the message, so a second call stops at
        // CanComplete and listeners find the slot claimed.
        m_state.Set(MissionState::Complete);
        m_data->state.Set(MissionState::Complete);

        const float bonus = ManagerCardMgr::Instance().GetSkillEffect(
            ManagerCardType::Office, ManagerCardSkill::MissionReward);
        // The cast drops the fraction: a reward of 25 with a bonus of 0.5 comes to 37.5 and pays
        // 37.
        const auto amount = static_cast<long long>((1 + bonus) * static_cast<float>(Reward()));
        if (rewardType() == RewardType::Diamond) {
            CurrencyMgr::Instance().AddDiamond(amount);
        } else {
            CurrencyMgr::Instance().AddCoin(static_cast<double>(amount));
        }
        Send::SendMsg(SendType::MissionComplete, m_missionIndex);
    }
    Launch::SaveInPlay();
    MyAdManager::Instance().ShowInterstitialAD();
}

void MissionInfo::GotoTarget() const {
    Send::SendMsg(SendType::GoToMissionTarget, Type());
}

bool MissionInfo::MissionCanUpgradeCheck() const {
    const BaseUpgradeData* upgrade = UpgradeOf(Type());
    return upgrade && upgrade->CanUpgrade();
}

// A mission that has reached its target takes no more reports: at 8 of 10, a report of 5 gives 13,
// and the next one is ignored.
bool MissionInfo::IsCounting(MissionType type) const {
    return m_data && Type() == type && State() == MissionState::Doing && m_curValue < m_targetValue;
}

void MissionInfo::SetCurValue(double value) {
    m_curValue = WholeAmount(value);
    // A Single mission keeps its progress in the slot's save; a Global one is read again from its
    // upgrade's save.
    if (m_data && m_data->ref.MissionMethod == MissionMethod::Single) {
        SaveAmount(SaveKey(kCurKey), m_curValue);
    }
}

// m_data comes first because the later calls read it. The zeros clear the previous mission's
// target and, for a Single mission, the saved progress; a target of 0 is also what makes Refresh
// draw a new one. Marking the mission as Doing keeps SetMissionInfo from offering it again.
void MissionInfo::SetData(MissionData& data) {
    m_data = &data;
    data.state.Set(MissionState::Doing);
    m_dataID.Set(data.ref.MissionId);
    m_state.Set(MissionState::Doing);
    SetCurValue(0);
    SetTargetValue(0);
    Refresh();
}

void MissionInfo::Refresh() {
    // A target that was saved is kept, so a cash target does not move with the income after a
    // restart.
    if (m_targetValue == 0) SetTargetValue(DrawTarget(m_data->ref));
    m_curValue = WholeAmount(ReadProgress());
}

double MissionInfo::ReadProgress() const {
    // This test goes first, so the size of the collection counts whatever method the row names.
    if (Type() == MissionType::NewManager) return ManagerCardMgr::Instance().CurMgrCardCount();
    if (m_data->ref.MissionMethod == MissionMethod::Global) return SavedLevel(m_data->ref);
    return LocalSave::GetDouble(SaveKey(kCurKey));
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = WholeAmount(value);
    SaveAmount(SaveKey(kTargetKey), m_targetValue);
}

// The key holds the world and the slot, not the mission, so a new mission in a slot writes over
// the last one's values.
std::string MissionInfo::SaveKey(const char* base) const {
    return Util::GetSaveKey(base, m_worldID, m_missionIndex);
}

}  // namespace ham
