#pragma once

#include <map>
#include <vector>

#include "framework/data/ProgressionRecords.h"
#include "progression/Saved.h"

namespace ham {

/// One collectible manager. All worlds share its level; each places it on its own.
class ManagerCardInfo {
public:
    static constexpr int MAX_LEVEL = 30;

    explicit ManagerCardInfo(const RefManagerCard& refCard);

    const RefManagerCard& RefCard() const { return m_refCard; }
    const std::vector<const RefManagerCardSkill*>& GetSkillsList() const { return m_skillList; }

    bool IsUnlock() const { return m_isUnlock; }

    /// 0 while the card is locked.
    int Lv() const { return m_isUnlock ? m_level.Get() : 0; }

    /// The copies gathered towards the next level.
    int Exp() const { return m_exp.Get(); }
    float GetExpProgress() const;

    /// Null where there is no such level.
    const RefManagerCardLv* CurRefLv() const { return m_curRefLv; }
    const RefManagerCardLv* NextRefLv() const { return m_nextRefLv; }

    /// Takes copies from a chest. The first of a locked card unlocks it.
    void AddEXP(int count);
    void Unlock();

    /// Gains one level if the copies suffice, and tells whether it did.
    bool Upgrade();

    /// The card's position in the current world, or in that one, from 1; 0 when it is not placed
    /// there.
    int GetAssignID() const;
    int GetAssignID(int worldID) const;

    /// Only the card's side of a placement: go through ManagerPosInfo::AssignMgr.
    void Assign(int posID);

    /// A fraction. With `checkAssign`, 0 unless the card is placed in the world whose cards count,
    /// the current one but while ManagerCardMgr::AsPlayedIn names another.
    float GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const;
    /// The same at the last level: the most that the card can ever give.
    float GetMostSkillEffect(ManagerCardSkill skill) const;

private:
    float SkillEffectAt(ManagerCardSkill skill, int level) const;
    void RefreshRefLv();
    /// Upgrade without a word to anyone.
    bool LevelUp();
    void ReportLevel() const;

    const RefManagerCard& m_refCard;
    bool m_isUnlock;
    SavedInt m_level;
    SavedInt m_exp;
    const RefManagerCardLv* m_curRefLv = nullptr;
    const RefManagerCardLv* m_nextRefLv = nullptr;
    std::vector<const RefManagerCardSkill*> m_skillList;
    std::map<int, SavedInt> m_assignPosIDDic;
};

}  // namespace ham
