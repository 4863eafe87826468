/*
 * Keeps one world's positions in step with a saved count and sums the bonuses of the cards placed
 * there. The constructor reads the count and creates that many positions; AddPos pays, raises the
 * count and creates what is lacking. Cards are only pointed to, and their owner must outlive the
 * group.
 */
#include "progression/managers/ManagerCardWorldGroup.h"

#include "framework/core/CurrencyMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/managers/ManagerCardInfo.h"

namespace ham {
namespace {

constexpr int kFreePosCount = 4;
constexpr int kFirstPosCost = 50;
constexpr int kPosCostStep = 20;

int MaxPosCount() {
    // One position per card in the table, but never below the free ones, so that the upper bound
    // of the saved count cannot fall under its lower bound.
    return std::max(static_cast<int>(RefManagerCard::cacheMap().size()), kFreePosCount);
}

}  // namespace

ManagerCardWorldGroup::ManagerCardWorldGroup(int worldID)
    : m_worldID(worldID),
      m_mgrCardPosCount(Util::GetSaveKey("MGR_CARD_POS_COUNT_KEY", worldID),
                        {.fallback = kFreePosCount, .min = kFreePosCount, .max = MaxPosCount()}) {
    CreatePositions();
}

void ManagerCardWorldGroup::AddCard(ManagerCardType type, ManagerCardInfo& card) {
    m_managerInfosDic[type].push_back(&card);
}

std::vector<ManagerCardInfo*> ManagerCardWorldGroup::GetManagerInfos(ManagerCardType type) const {
    const auto found = m_managerInfosDic.find(type);
    return found == m_managerInfosDic.end() ? std::vector<ManagerCardInfo*>{} : found->second;
}

float ManagerCardWorldGroup::GetSkillEffect(ManagerCardType type, ManagerCardSkill skill) const {
    const auto found = m_managerInfosDic.find(type);
    if (found == m_managerInfosDic.end()) return 0;
    float effect = 0;
    // The group lists all cards of the type, placed or not; passing true makes the unplaced ones
    // add 0.
    for (const ManagerCardInfo* card : found->second) effect += card->GetSkillEffect(skill, true);
    return effect;
}

int ManagerCardWorldGroup::GetPosCost() const {
    // The price rises with each position bought: 50 with 4 positions, 70 with 5, 90 with 6.
    return kFirstPosCost + (MgrCardPosCount() - kFreePosCount) * kPosCostStep;
}

bool ManagerCardWorldGroup::CanAddPos() const {
    return CurrencyMgr::Instance().Diamond() >= GetPosCost();
}

bool ManagerCardWorldGroup::IsMaxPos() const {
    return MgrCardPosCount() >= MaxPosCount();
}

void ManagerCardWorldGroup::AddPos() {
    if (!CanAddPos() || IsMaxPos()) return;
    const Send::Batch batch;
    // The price depends on the count, so it is taken before the count grows; afterwards, a
    // purchase at 4 positions would cost 70 and not 50.
    CurrencyMgr::Instance().MinusDiamond(GetPosCost());
    m_mgrCardPosCount.Add(1);
    CreatePositions();
}

void ManagerCardWorldGroup::CreatePositions() {
    // Starts after the positions that exist, so it serves both the constructor and AddPos. With 4
    // present and a count of 5, only index 5 is created.
    for (int index = static_cast<int>(m_totalPosList.size()) + 1; index <= MgrCardPosCount();
         ++index) {
        m_totalPosList.emplace_back(m_worldID, index);
    }
}

}  // namespace ham
