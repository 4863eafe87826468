/*
 * Builds the manager cards from the design tables and answers questions about them. Init fills the
 * lookup tables, then the groups of the worlds, then the cards, which every group holds by
 * pointer; until it has run, the lookups find nothing. Skill bonuses are read through the group of
 * a single world, the one BonusWorldID picks, while questions about the whole collection scan the
 * cards themselves. A placement arrives from ManagerPosInfo::AssignMgr, changes the card's side
 * here and is then announced to listeners.
 */
#include "progression/managers/ManagerCardMgr.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "progression/missions/MissionReport.h"
#include "world/scene/WorldMgr.h"

namespace ham {

// Must run once: another call would append every card again and list it twice in each group.
void ManagerCardMgr::Init() {
    for (const auto& [index, row] : RefCardRarity::cacheMap()) {
        m_cardRarityDataDic[row.ManagerCardRarity] = &row;
    }
    for (const auto& [index, row] : RefManagerCardLv::cacheMap()) {
        m_cardRarityLevelDic[{row.Rarity, row.Level}] = &row;
    }
    // The groups have to exist before the loop below, which hands each new card to all of them.
    m_worldGroupDic.Build();
    for (const auto& [index, row] : RefManagerCard::cacheMap()) {
        // The groups keep this address. A deque does not move its elements when it grows at the
        // end, so the pointers stay valid while cards are added.
        ManagerCardInfo& card = m_cards.emplace_back(row);
        for (auto& [worldID, group] : m_worldGroupDic) group.AddCard(row.ManagerCardType, card);
    }
}

ManagerCardWorldGroup* ManagerCardMgr::CurWorldGroup() {
    return GetWorldGroup(WorldMgr::Instance().CurWorldID());
}

int ManagerCardMgr::BonusWorldID() const {
    // World 0 stands for "no override", so AsPlayedIn cannot be used to name a world 0.
    return m_bonusWorldID == 0 ? WorldMgr::Instance().CurWorldID() : m_bonusWorldID;
}

float ManagerCardMgr::GetSkillEffect(ManagerCardType type, ManagerCardSkill skill) {
    const ManagerCardWorldGroup* group = GetWorldGroup(BonusWorldID());
    return group ? group->GetSkillEffect(type, skill) : 0;
}

template <class Predicate>
ManagerCardMgr::CardList ManagerCardMgr::CardsWhere(Predicate predicate) {
    CardList cards;
    for (ManagerCardInfo& card : m_cards) {
        if (predicate(card)) cards.push_back(&card);
    }
    return cards;
}

float ManagerCardMgr::GetMostSkillEffect(ManagerCardType type, ManagerCardSkill skill) {
    float effect = 0;
    // Locked and unplaced cards count too, since this is the ceiling and not the present bonus.
    for (const ManagerCardInfo* card :
         CardsWhere([=](const auto& card) { return card.RefCard().ManagerCardType == type; })) {
        effect += card->GetMostSkillEffect(skill);
    }
    return effect;
}

ManagerCardInfo* ManagerCardMgr::GetCardInfo(int index) {
    // A linear search, with null for an index that no card has. Callers rely on that null to
    // recognise an empty position.
    const auto found =
        std::ranges::find(m_cards, index, [](const auto& card) { return card.RefCard().Index; });
    return found == m_cards.end() ? nullptr : &*found;
}

ManagerCardMgr::CardList ManagerCardMgr::GetManagerInfos(ManagerCardType type) {
    const ManagerCardWorldGroup* group = CurWorldGroup();
    return group ? group->GetManagerInfos(type) : CardList{};
}

ManagerCardMgr::CardList ManagerCardMgr::GetCardList(bool isUnlock) {
    return CardsWhere([=](const auto& card) { return card.IsUnlock() == isUnlock; });
}

ManagerCardMgr::CardList ManagerCardMgr::GetTypeList(ManagerCardType type) {
    CardList cards = GetManagerInfos(type);
    const bool showAll = cards.empty();
    if (showAll) cards = CardsWhere([](const auto&) { return true; });
    // Pairs compare by their first member, then by rarity, in descending order: (1,1), (0,3),
    // (1,2) become (1,2), (1,1), (0,3). When the type has cards of its own the first member is
    // always false, so rarity alone decides. Equal cards keep their table order.
    std::ranges::stable_sort(cards, std::greater{}, [=](const ManagerCardInfo* card) {
        return std::pair{showAll && card->IsUnlock(), card->RefCard().Rarity};
    });
    return cards;
}

int ManagerCardMgr::CurMgrCardCount() const {
    return static_cast<int>(std::ranges::count_if(m_cards, &ManagerCardInfo::IsUnlock));
}

void ManagerCardMgr::MgrCardCountChange() {
    Send::SendMsg(SendType::MgrCardCountChange);
    ReportMissionCount(MissionType::NewManager, CurMgrCardCount());
    ReportMissionCount(MissionType::UpgradeManager);
}

void ManagerCardMgr::Assign(int index, int posID) {
    ManagerCardInfo* card = GetCardInfo(index);
    // An empty position passes an index without a card, which ends here without a message.
    if (!card) return;
    card->Assign(posID);
    Send::SendMsg(SendType::MgrCardAssignChange, card->RefCard().ManagerCardType);
}

const RefManagerCardLv* ManagerCardMgr::GetRefLv(ManagerCardRarity rarity, int lv) const {
    const auto found = m_cardRarityLevelDic.find({rarity, lv});
    return found == m_cardRarityLevelDic.end() ? nullptr : found->second;
}

std::string ManagerCardMgr::GetRarityBG(ManagerCardRarity rarity) const {
    const RefCardRarity* row = GetRefRarity(rarity);
    // The number is the index of the table row, not the rarity's own value: row 3 gives
    // "charIconBg03".
    return row ? fmt::format("charIconBg0{}", row->Index) : std::string{};
}

Color ManagerCardMgr::GetBGRarityColor(ManagerCardRarity rarity) const {
    const RefCardRarity* row = GetRefRarity(rarity);
    return row ? ToolMgr::HexToColor(row->BGRarityColor) : kWhite;
}

const RefCardRarity* ManagerCardMgr::GetRefRarity(ManagerCardRarity rarity) const {
    const auto found = m_cardRarityDataDic.find(rarity);
    if (found != m_cardRarityDataDic.end()) return found->second;
    Log::Error("ManagerCardRarity Error:{}", ToText(rarity));
    return nullptr;
}

std::vector<int> ManagerCardMgr::GetChestManagerCardList(const RarityCounts& countDic) const {
    std::vector<int> drawn;
    for (const auto& [rarity, count] : countDic) {
        // A fresh deck for each rarity, from which each drawn card is removed, so no card comes
        // twice. A request for 3 from a deck of 2 yields 2. The result follows the order in which
        // the rarities were put into countDic.
        std::vector<int> deck;
        for (const ManagerCardInfo& card : m_cards) {
            if (card.RefCard().Rarity == rarity) deck.push_back(card.RefCard().Index);
        }
        for (int i = 0; i < count && !deck.empty(); ++i) {
            const auto pick = deck.begin() + Random::Range(0, static_cast<int>(deck.size()));
            drawn.push_back(*pick);
            deck.erase(pick);
        }
    }
    return drawn;
}

void ManagerCardMgr::SetTutorial(MgrTutorialType type, bool sendMsg) {
    m_tutorialTypeID.Set(type);
    if (sendMsg) Send::SendMsg(SendType::MgrTutorialChange);
}

}  // namespace ham
