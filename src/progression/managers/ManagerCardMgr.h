#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Color.h"
#include "framework/data/PerWorld.h"
#include "progression/managers/ManagerCardInfo.h"
#include "progression/managers/ManagerCardWorldGroup.h"

namespace ham {

/// The steps of the managers' own tutorial, which only a save can start.
enum class MgrTutorialType { None, FreeMgrChest, HireMgr, Finished };

/// Owns the manager cards and every world's positions. Only placed cards act.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    static constexpr int TUTORIAL_MGR_CARD_ID = 3005;

    using CardList = std::vector<ManagerCardInfo*>;
    using RarityCounts = tsl::ordered_map<ManagerCardRarity, int>;

    void Init();

    /// The bonus from the cards of one type that are placed in the current world: a fraction that
    /// values add to 1 and costs take from 1.
    float GetSkillEffect(ManagerCardType type, ManagerCardSkill skill);
    /// The most that bonus can be: every card of the type placed, at its last level.
    float GetMostSkillEffect(ManagerCardType type, ManagerCardSkill skill);

    /// What `read` gives with the cards placed in that world counting as the current world's:
    /// the world's values as they were while it was played.
    template <class Read>
    auto AsPlayedIn(int worldID, Read read) {
        const int current = std::exchange(m_bonusWorldID, worldID);
        auto value = read();
        m_bonusWorldID = current;
        return value;
    }

    /// The world whose placed cards give the bonuses: the current one, or the one that AsPlayedIn
    /// names.
    int BonusWorldID() const;

    ManagerCardWorldGroup* GetWorldGroup(int worldID) { return m_worldGroupDic.Find(worldID); }
    ManagerCardWorldGroup* CurWorldGroup();
    ManagerCardInfo* GetCardInfo(int index);

    /// Both in table order.
    CardList GetManagerInfos(ManagerCardType type);
    CardList GetCardList(bool isUnlock);

    /// The type's cards, rarest first. For a type without cards, all of them, the unlocked first.
    CardList GetTypeList(ManagerCardType type);

    /// How many cards are unlocked.
    int CurMgrCardCount() const;

    /// Announces a card that a chest has just unlocked.
    void MgrCardCountChange();

    /// The card's side of a placement in the current world; position 0 removes it.
    void Assign(int index, int posID);

    const RefManagerCardLv* GetRefLv(ManagerCardRarity rarity, int lv) const;

    /// The sprite of a portrait's frame, and the colour behind it.
    std::string GetRarityBG(ManagerCardRarity rarity) const;
    Color GetBGRarityColor(ManagerCardRarity rarity) const;

    /// Draws that many different cards of each rarity, or as many as there are.
    std::vector<int> GetChestManagerCardList(const RarityCounts& countDic) const;

    MgrTutorialType TutorialType() const { return m_tutorialTypeID.Get(); }
    /// The same step, by the number that is saved.
    int TutorialTypeID() const { return static_cast<int>(TutorialType()); }
    void SetTutorial(MgrTutorialType type, bool sendMsg);

private:
    template <class Predicate>
    CardList CardsWhere(Predicate predicate);
    const RefCardRarity* GetRefRarity(ManagerCardRarity rarity) const;

    SavedEnum<MgrTutorialType::None, MgrTutorialType::Finished> m_tutorialTypeID{
        "MGR_TUTORIAL_KEY"};
    std::deque<ManagerCardInfo> m_cards;
    /// The world whose cards give the bonuses; 0 for the current world.
    int m_bonusWorldID = 0;
    PerWorld<ManagerCardWorldGroup> m_worldGroupDic;
    std::map<ManagerCardRarity, const RefCardRarity*> m_cardRarityDataDic;
    std::map<std::pair<ManagerCardRarity, int>, const RefManagerCardLv*> m_cardRarityLevelDic;
};

}  // namespace ham
