/*
 * Keeps one manager card's saved progress: whether it is unlocked, its level, its experience, and
 * its post in each world. Copies arrive through AddEXP, which unlocks the card, spends experience
 * on levels and then reports them. The rows for the current and next level are cached, so each
 * change of level must be followed by RefreshRefLv. Skill effects are worked out from the level on
 * demand.
 */
#include "progression/managers/ManagerCardInfo.h"

#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionReport.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr auto kUnlockKey = "MGR_CARD_IS_UNLOCK";

}  // namespace

ManagerCardInfo::ManagerCardInfo(const RefManagerCard& refCard)
    : m_refCard(refCard),
      m_isUnlock(LocalSave::GetBool(Util::GetSaveKey(kUnlockKey, refCard.Index))),
      m_level(Util::GetSaveKey("MGR_CARD_LV_KEY", refCard.Index), {.min = 1, .max = MAX_LEVEL}),
      m_exp(Util::GetSaveKey("MGR_CARD_CUR_EXP_KEY", refCard.Index)) {
    for (const int key : refCard.Skills) {
        if (const auto* skill = RefManagerCardSkill::GetRef(key)) m_skillList.push_back(skill);
    }
    for (const auto& [worldID, world] : RefWorld::cacheMap()) {
        SavedInt posID{Util::GetSaveKey("ASSIGN_POS_ID_KEY", worldID, refCard.Index)};
        const int posCount = ManagerCardMgr::Instance().GetWorldGroup(worldID)->MgrCardPosCount();
        // A saved post beyond the world's number of posts is cleared to 0, which stands for
        // unassigned.
        if (posID.Get() > posCount) posID.Set(0);
        m_assignPosIDDic.emplace(worldID, std::move(posID));
    }
    RefreshRefLv();
}

float ManagerCardInfo::GetExpProgress() const {
    const RefManagerCardLv* next = NextRefLv();
    // Gives 0 at the top level, where there is no next row, and for a cost of 0, which would
    // divide by zero.
    return next && next->Exp > 0 ? static_cast<float>(Exp()) / static_cast<float>(next->Exp) : 0;
}

void ManagerCardInfo::RefreshRefLv() {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    m_curRefLv = cards.GetRefLv(m_refCard.Rarity, Lv());
    m_nextRefLv = Lv() < MAX_LEVEL ? cards.GetRefLv(m_refCard.Rarity, Lv() + 1) : nullptr;
}

void ManagerCardInfo::AddEXP(int count) {
    if (count <= 0) return;
    // All is stored before anyone hears of it: a listener may bring the game down, and the crash
    // save must hold the copies whole, or the chest pays them again.
    const bool unlocks = !m_isUnlock;
    if (unlocks) {
        Unlock();
        // The first copy pays for the unlocking. Of 7 copies for a locked card, 6 become
        // experience; if the next levels cost 2 and 4, it ends at level 3 with 0 left.
        --count;
    }
    m_exp.Add(count);
    int levels = 0;
    while (LevelUp()) ++levels;

    if (unlocks) ManagerCardMgr::Instance().MgrCardCountChange();
    // One report for each level, so that a mission counts two levels gained at once as two
    // upgrades.
    for (int i = 0; i < levels; ++i) ReportLevel();
}

void ManagerCardInfo::Unlock() {
    if (m_isUnlock) return;
    m_isUnlock = true;
    LocalSave::SetBool(Util::GetSaveKey(kUnlockKey, m_refCard.Index), true);
    m_level.Set(1);
    RefreshRefLv();
}

bool ManagerCardInfo::Upgrade() {
    if (!LevelUp()) return false;
    ReportLevel();
    return true;
}

// Takes a single step and tells no one, so AddEXP can finish all its steps before reporting. It
// fails for a locked card, at the top level, or with too little experience.
bool ManagerCardInfo::LevelUp() {
    const RefManagerCardLv* next = NextRefLv();
    if (!m_isUnlock || !next || Exp() < next->Exp) return false;
    // Only the cost is taken; what is left over counts towards the following level.
    m_exp.Add(-next->Exp);
    m_level.Add(1);
    RefreshRefLv();
    return true;
}

void ManagerCardInfo::ReportLevel() const {
    Send::SendMsg(SendType::MgrCardUpgrade);
    ReportMissionCount(MissionType::UpgradeManager);
}

int ManagerCardInfo::GetAssignID() const {
    return GetAssignID(WorldMgr::Instance().CurWorldID());
}

int ManagerCardInfo::GetAssignID(int worldID) const {
    const auto found = m_assignPosIDDic.find(worldID);
    // A world without an entry reads the same as an unassigned card.
    return found == m_assignPosIDDic.end() ? 0 : found->second.Get();
}

void ManagerCardInfo::Assign(int posID) {
    const auto found = m_assignPosIDDic.find(WorldMgr::Instance().CurWorldID());
    if (found != m_assignPosIDDic.end()) found->second.Set(posID);
}

float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const {
    // With checkAssign, a card earns its bonus only while it holds a post in the bonus world,
    // which need not be the current one.
    if (checkAssign && GetAssignID(ManagerCardMgr::Instance().BonusWorldID()) == 0) return 0;
    return SkillEffectAt(skill, Lv());
}

float ManagerCardInfo::GetMostSkillEffect(ManagerCardSkill skill) const {
    return SkillEffectAt(skill, MAX_LEVEL);
}

float ManagerCardInfo::SkillEffectAt(ManagerCardSkill skill, int level) const {
    const auto raritySteps = static_cast<float>(static_cast<int>(m_refCard.Rarity) - 1);
    const auto levelSteps = static_cast<float>(std::max(level - 1, 0));
    float effect = 0;
    for (const RefManagerCardSkill* row : m_skillList) {
        if (row->Skill != skill) continue;
        // Rarity and level both count from 1, so the first step of each adds nothing. Value 10,
        // RarityMul 2 and LvMul 1 at rarity 3 and level 5 give 10 + 4 + 4 = 18. Rows for the same
        // skill add up.
        effect += row->Value + row->RarityMul * raritySteps + row->LvMul * levelSteps;
    }
    return effect;
}

}  // namespace ham
