/*
 * Runs a node from locked to claimed, with two saved values as the source of truth: the claimed
 * flag and the start stamp. RefrshState() derives the state from them and from the conditions, so
 * both must be set before a refresh. Progress is computed from the clock, never counted up, which
 * is why time passes while the game is closed. Starting and claiming also refresh the tree and
 * update the world's queue; messages go out only for the current world.
 */
#include "progression/research/ResearchInfo.h"

#include <algorithm>
#include <limits>

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/research/ResearchGroup.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr auto kUnlockKey = "RESEARCH_UNLOCK_KEY";
constexpr auto kTimeKey = "RESEARCH_TIME_KEY";

constexpr double kCoinsPerStep = 100;
constexpr int kPerMinuteCost = 4;

int64_t Now() {
    return TimeMgr::GetTimeStamp();
}

bool IsTimeSkill(ResearchSkillType skill) {
    using enum ResearchSkillType;
    return skill == ForkliftLoadTime || skill == TruckLoadTime || skill == ExcavatorUnloadTime;
}

}  // namespace

// SaveKey() reads m_areaGroup and m_ref, so both must stay declared before the two saved members.
ResearchInfo::ResearchInfo(ResearchAreaGroup& areaGroup, const RefResearch& ref)
    : m_areaGroup(areaGroup),
      m_ref(ref),
      m_isUnlock(LocalSave::GetBool(SaveKey(kUnlockKey))),
      m_researchTime(LocalSave::GetStamp(SaveKey(kTimeKey))) {}

void ResearchInfo::InitData() {
    InitCondition();
    InitSkill();
    RefrshState();
}

void ResearchInfo::InitSkill() {
    for (const int number : m_ref.ResearchSkills) {
        const auto skill = static_cast<ResearchSkillType>(number);
        if (skill != ResearchSkillType::None && !HasSkill(skill)) m_skillTypeList.push_back(skill);
    }
}

// A 0 is an empty slot, and an index without a node is dropped, so neither holds this node back.
// The list is appended to and not cleared: a second InitData() would enter the conditions twice.
void ResearchInfo::InitCondition() {
    for (const int index : m_ref.Conditions) {
        if (index == 0) continue;
        if (auto* node = m_areaGroup.Group().GetInfo(index)) m_conditionsList.push_back(node);
    }
}

bool ResearchInfo::HasSkill(ResearchSkillType skill) const {
    return std::ranges::find(m_skillTypeList, skill) != m_skillTypeList.end();
}

// A claim outranks a start, and a start outranks the conditions. With no conditions all_of is
// true, so such a node opens at once.
void ResearchInfo::RefrshState() {
    if (m_isUnlock) {
        m_state = ResearchState::Unlock;
    } else if (m_researchTime != 0) {
        const bool isOver = GetTimeProgress() >= 1;
        m_state = isOver ? ResearchState::ResearchComplete : ResearchState::Researching;
    } else {
        const bool isOpen = std::ranges::all_of(m_conditionsList, &ResearchInfo::IsUnlock);
        m_state = isOpen ? ResearchState::CanUnlock : ResearchState::Lock;
    }
}

int ResearchInfo::GetNeedTime() const {
    return m_ref.Time;
}

float ResearchInfo::GetTimeProgress() {
    if (m_isUnlock) return 1;
    if (m_researchTime == 0) return 0;
    // The stamp is taken before the zero-time exit, so that GetRemainTime() is current there too;
    // that exit also avoids a division by zero.
    m_curTimeStamp = Now();
    if (m_ref.Time == 0) return 1;
    // Of 600 seconds with 450 left, the share left is 0.75 and the progress 0.25. The clamp gives
    // 0 if the clock was set back to before the start.
    const float left = static_cast<float>(GetRemainTime()) / static_cast<float>(m_ref.Time);
    return std::clamp(1 - left, 0.0f, 1.0f);
}

int64_t ResearchInfo::GetRemainTime() const {
    return std::max<int64_t>(m_researchTime + m_ref.Time - m_curTimeStamp, 0);
}

int ResearchInfo::GetSkipCost() const {
    // Each begun minute is charged, and at least one: 0 or 59 seconds left cost 4, 60 cost 8, and
    // 150 cost 4 * (2 + 1) = 12. The sum is 64-bit, so a huge remainder is capped instead of
    // overflowing.
    const int64_t cost = kPerMinuteCost * (GetRemainTime() / 60 + 1);
    return static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
}

double ResearchInfo::GetResearchCost() const {
    return m_ref.Step * kCoinsPerStep;
}

float ResearchInfo::GetSkilProfit(ResearchSkillType skill) const {
    if (!m_isUnlock || !HasSkill(skill)) return 0;
    return IsTimeSkill(skill) ? m_ref.Profit : m_ref.Profit / 100;
}

void ResearchInfo::StartResearch() {
    const Send::Batch batch;
    CurrencyMgr::Instance().MinusCoin(GetResearchCost());
    // The stamp comes before the refresh, which hands the node to the queue only if it finds it
    // started.
    SetResearchTime(Now());
    m_state = ResearchState::Researching;
    m_areaGroup.RefreshState();
    if (InCurWorld()) Send::SendMsg(SendType::ResearchStart);
}

void ResearchInfo::CheckTime() {
    if (m_state != ResearchState::Researching || GetTimeProgress() < 1) return;
    // Set before the message, so that a handler may claim the node without its state being
    // overwritten, and later ticks stop at the check above.
    m_state = ResearchState::ResearchComplete;
    if (InCurWorld()) Send::SendMsg(SendType::ResearchComplete, m_ref.Index);
}

void ResearchInfo::Skip() {
    const Send::Batch batch;
    // Pay before the stamp moves: afterwards next to no time is left, and the price would drop to
    // the minimum.
    CurrencyMgr::Instance().MinusDiamond(GetSkipCost());
    SetResearchTime(Now() - m_ref.Time);
    Unlock();
}

void ResearchInfo::Unlock() {
    m_isUnlock = true;
    LocalSave::SetBool(SaveKey(kUnlockKey), true);
    m_state = ResearchState::Unlock;
    // A claimed node reports progress 1 and would win against any other in SetResearch(), so it
    // leaves the queue before the refresh.
    m_areaGroup.Group().ClearResearch(*this);
    m_areaGroup.RefreshState();
    if (InCurWorld()) Send::SendMsg(SendType::ResearchUnlock, m_ref.ResearchArea);
}

void ResearchInfo::SetResearchTime(int64_t value) {
    m_researchTime = value;
    LocalSave::SetStamp(SaveKey(kTimeKey), value);
}

std::string ResearchInfo::SaveKey(const char* base) const {
    return Util::GetSaveKey(base, m_areaGroup.Group().WorldID(), m_ref.Index);
}

// The messages carry an index or an area but no world, so a listener could not tell another
// world's node apart.
bool ResearchInfo::InCurWorld() const {
    return m_areaGroup.Group().WorldID() == WorldMgr::Instance().CurWorldID();
}

}  // namespace ham
