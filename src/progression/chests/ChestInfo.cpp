/*
 * Sells and opens one kind of chest and draws what is in it. DrawCards picks the manager cards,
 * ShareCopies splits the chest's number of copies among them, and GetCashReward adds coins that
 * follow the income. OpenChest draws first, then takes the chest from the saved count and hands
 * the rewards to ChestMgr. The free manager chest has its own path, with a single card from
 * DrawFreeMgrCard.
 */
#include "progression/chests/ChestInfo.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Launch.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/RefLanguage.h"
#include "progression/chests/ChestMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/missions/MissionReport.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

using CardList = ManagerCardMgr::CardList;

/// The chance of a new face in the free manager chest, and of each step up in its rarity.
constexpr int kLuckyPercent = 10;

// Both ends of the range can come up, so 10 results in 100 are lucky. Each call rolls anew.
bool IsLucky() {
    return ToolMgr::RangeWithMax(1, 100) <= kLuckyPercent;
}

const ManagerCardInfo* PickOne(const CardList& cards) {
    if (cards.empty()) return nullptr;
    // This counts on Range leaving out its upper end, unlike RangeWithMax; otherwise the index
    // could be one past the last card.
    return cards[static_cast<size_t>(Random::Range(0, static_cast<int>(cards.size())))];
}

CardList LockedCards(ManagerCardRarity rarity) {
    CardList cards = ManagerCardMgr::Instance().GetCardList(false);
    std::erase_if(cards, [=](const auto* card) { return card->RefCard().Rarity != rarity; });
    return cards;
}

/// The common cards come first; after them a draw may well name a rarity that has none left.
const ManagerCardInfo* DrawLockedCard() {
    if (const auto* common = PickOne(LockedCards(ManagerCardRarity::Common))) return common;
    // With no common card left locked, the draw needs luck again, and a third roll chooses between
    // Epic and Rare. Together with the roll in DrawFreeMgrCard, a locked Epic card comes up once
    // in 1000 chests. Null sends the caller on to the unlocked cards.
    if (!IsLucky()) return nullptr;
    return PickOne(LockedCards(IsLucky() ? ManagerCardRarity::Epic : ManagerCardRarity::Rare));
}

int DrawFreeMgrCard() {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    const ManagerCardInfo* card = nullptr;
    if (cards.TutorialType() != MgrTutorialType::FreeMgrChest) {
        if (IsLucky()) card = DrawLockedCard();
        if (!card) card = PickOne(cards.GetCardList(true));
    }
    // Null means that the tutorial is at its free chest, where nothing is drawn, or that no card
    // is unlocked yet. Both give the fixed tutorial card.
    return card ? card->RefCard().Index : ManagerCardMgr::TUTORIAL_MGR_CARD_ID;
}

std::vector<int> DrawCards(const RefChest& chest) {
    if (chest.ChestRarity == ChestRarity::FreeMgr) return {DrawFreeMgrCard()};

    const auto& counts =
        ToolMgr::RangeWithMax(0, 1) == 1 ? chest.CardLuckList : chest.CardNormalList;
    ManagerCardMgr::RarityCounts countDic;
    // Counts pair with rarities by index and the shorter list sets the end. A rarity that is
    // listed twice keeps its last count.
    for (size_t i = 0; i < std::min(chest.CardRarityList.size(), counts.size()); ++i) {
        countDic[chest.CardRarityList[i]] = counts[i];
    }
    return ManagerCardMgr::Instance().GetChestManagerCardList(countDic);
}

/// The last card takes what is left, so the copies always add up. A card left with none drops out.
std::vector<ChestRewardData> ShareCopies(const RefChest& chest, const std::vector<int>& cards) {
    // For 10 copies, 3 managers and an Offset of 1, base is 3: the first two cards get 2 to 4
    // copies each and the third gets the remaining 2 to 6. A MgrCount of 0 must not reach the
    // division.
    const int base = chest.MgrCount == 0 ? 0 : chest.CardCount / chest.MgrCount;
    std::vector<ChestRewardData> rewards;
    int left = chest.CardCount;
    for (const int card : cards) {
        int copies = left;
        // The last card is told by its id, not its position, so the ids have to be distinct: an
        // earlier card with the same id would take all that is left.
        if (card != cards.back()) {
            copies = std::min(base + ToolMgr::RangeWithMax(-chest.Offset, chest.Offset), left);
        }
        if (copies <= 0) continue;
        rewards.emplace_back(ChestRewardType::Manager, card, copies);
        left -= copies;
    }
    return rewards;
}

}  // namespace

std::string ChestName(const RefChest& chest) {
    const bool isManager = chest.ChestRarity == ChestRarity::FreeMgr;
    return RefLanguage::GetValue(isManager ? "Manager" : ToText(chest.ChestRarity)) + " " +
           RefLanguage::GetValue("Chest");
}

ChestInfo::ChestInfo(const RefChest& refChest)
    : m_refChest(refChest), m_chestCount(Util::GetSaveKey("CHEST_COUNT_KEY", refChest.Index)) {}

bool ChestInfo::CanBuy() const {
    return CurrencyMgr::Instance().Diamond() >= m_refChest.BaseCost;
}

void ChestInfo::BuyChest() {
    if (!CanBuy()) return;
    const Send::Batch batch;
    CurrencyMgr::Instance().MinusDiamond(m_refChest.BaseCost);
    AddChest();
}

void ChestInfo::OpenChest(bool isFree) {
    // With isFree the held count is neither needed nor changed, as the Add below then adds 0.
    if (ChestCount() == 0 && !isFree) return;
    std::vector<ChestRewardData> rewards = GetRewardList();
    ChestMgr& chests = ChestMgr::Instance();
    chests.ClosePresented();
    // Nothing comes between these two, so that no save holds the spent chest without its contents.
    m_chestCount.Add(isFree ? 0 : -1);
    chests.Present(m_refChest, std::move(rewards));
    ReportMissionCount(MissionType::OpenChest);
    Launch::SaveInPlay();
}

std::vector<ChestRewardData> ChestInfo::GetRewardList() const {
    std::vector<ChestRewardData> rewards = ShareCopies(m_refChest, DrawCards(m_refChest));
    // Without income the list holds cards only, not an entry of 0 coins.
    if (const double coins = GetCashReward(); coins > 0) {
        rewards.emplace_back(ChestRewardType::Cash, 0, coins);
    }
    return rewards;
}

double ChestInfo::GetCashReward() const {
    // CashRewardTime counts minutes: at 5 coins per second, a time of 30 gives 5 * 30 * 60 = 9000
    // coins. Unlike a time warp, this has no lowest income.
    return MachineMgr::Instance().GetSecondIncome() * m_refChest.CashRewardTime * 60;
}

}  // namespace ham
