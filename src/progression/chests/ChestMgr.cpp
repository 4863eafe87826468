#include "progression/chests/ChestMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"
#include "monetisation/shop/ShopWindow.h"
#include "progression/chests/ChestWindow.h"
#include "progression/managers/ManagerCardMgr.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

constexpr auto kFreeMgrDateKey = "FREE_MGR_CHEST_LAST_DATE_KEY";
/// The rewards of the chest opened last that are not yet paid, as "Manager 2001 7;Cash 0 1200".
constexpr auto kHiddenRewardsKey = "CHEST_HIDDEN_REWARDS_KEY";
constexpr int kFreeMgrChestTime = 300;
constexpr double kSecondsPerMinute = 60;
/// The missions whose go button leads to the chests.
constexpr std::array kMissionList{MissionType::UpgradeManager, MissionType::NewManager,
                                  MissionType::OpenChest};

bool InMgrTutorial() {
    return ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::FreeMgrChest;
}

/// The most that any chest of the table holds of a reward: its copies, or the coins of its minutes
/// of income, earned in whichever world.
double MostReward(ChestRewardType type) {
    int most = 0;
    for (const auto& [index, row] : RefChest::cacheMap()) {
        most = std::max(most, type == ChestRewardType::Cash ? row.CashRewardTime : row.CardCount);
    }
    if (type == ChestRewardType::Manager) return most;
    return most * kSecondsPerMinute * MachineMgr::Instance().GetMostSecondIncome();
}

}  // namespace

void ChestMgr::Init() {
    m_freeMgrChestLastDate = LocalSave::GetStamp(kFreeMgrDateKey);
    if (m_freeMgrChestLastDate == 0) StampFreeMgrChest();
    if (TimeMgr::Instance().DayInterval() > 0) RenewFreeChests();

    for (const auto& [index, row] : RefChest::cacheMap()) {
        if (!GetInfo(row.ChestRarity)) m_chests.emplace_back(row);
    }
    LoadHiddenRewards();
    Send::RegisterMsg(SendType::RefreshDaily, this, [this] {
        // A start on a new day has renewed the allowance already; the clock records that day
        // only a second later.
        if (Clock::Current().Today() != m_renewedOn) RenewFreeChests();
    });
    // The rewards that a former run left hidden are paid once everything is in place to count
    // them. No chest window is open at the start of play, so nothing else is left unpaid then.
    Send::RegisterMsg(SendType::StartBattle, this, &ChestMgr::PayHiddenRewards);
    Send::RegisterMsg(SendType::GoToMissionTarget, this, [](const Payload& mission) {
        if (std::ranges::count(kMissionList, mission.Get<MissionType>(0)) > 0) {
            ShopWindow::Instance().SetData(ShopPageType::Chest);
        }
    });
}

ChestInfo* ChestMgr::GetInfo(ChestRarity rarity) {
    const auto found = std::ranges::find(m_chests, rarity,
                                         [](const auto& info) { return info.Ref().ChestRarity; });
    return found == m_chests.end() ? nullptr : &*found;
}

void ChestMgr::AddChest(ChestRarity rarity) {
    if (ChestInfo* chest = GetInfo(rarity)) chest->AddChest();
}

void ChestMgr::SetFreeCount(int value) {
    m_freeCount.Set(value);
    Send::SendMsg(SendType::FreeChestChange);
}

void ChestMgr::GetFreeChest() {
    if (FreeCount() == 0) return;
    const Send::Batch batch;
    SetFreeCount(FreeCount() - 1);
    AddChest(ChestRarity::Free);
}

bool ChestMgr::CanGetFreeMgrChest() const {
    return InMgrTutorial() || TimeMgr::GetTimeStamp() - FreeMgrChestLastDate() >= kFreeMgrChestTime;
}

void ChestMgr::OpenFreeMgrChest() {
    ChestInfo* chest = GetInfo(ChestRarity::FreeMgr);
    if (!chest) return;
    // The step of the tutorial that gives this chest free is over before anyone hears of it.
    const Send::Batch batch;
    StampFreeMgrChest();
    chest->OpenChest(true);
    if (InMgrTutorial()) ManagerCardMgr::Instance().SetTutorial(MgrTutorialType::HireMgr, true);
}

void ChestMgr::ClosePresented() {
    WindowMgr::CloseWindow<ChestWindow>();
}

void ChestMgr::Present(const RefChest& chest, std::vector<ChestRewardData> rewards) {
    m_openedRewards = std::move(rewards);
    SaveHiddenRewards();
    ChestWindow::Instance().SetData(chest, m_openedRewards);
    WindowMgr::OpenWindow<ChestWindow>();
}

void ChestMgr::Pay(ChestRewardData& reward) {
    if (!reward.MarkPaid()) return;
    // Struck from the hidden ones before anyone hears of the payment: a listener may bring the
    // game down, and the crash save must not hold the reward both paid and still to pay.
    SaveHiddenRewards();
    reward.Grant();
}

void ChestMgr::PayHiddenRewards() {
    for (ChestRewardData& reward : m_openedRewards) Pay(reward);
}

void ChestMgr::SaveHiddenRewards() const {
    std::string text;
    for (const ChestRewardData& reward : m_openedRewards) {
        if (reward.IsPaid()) continue;
        if (!text.empty()) text += ';';
        text += fmt::format("{} {} {}", ToText(reward.RewardType()), reward.RewardID(),
                            ToText(reward.RewardCount()));
    }
    LocalSave::SetString(kHiddenRewardsKey, std::move(text));
}

void ChestMgr::LoadHiddenRewards() {
    const std::string text = LocalSave::GetString(kHiddenRewardsKey);
    for (const std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> fields = Split(Trim(entry), ' ');
        if (fields.size() != 3) continue;
        const auto type = ParseEnum<ChestRewardType>(fields[0]);
        const auto id = ParseNumber<int>(fields[1]);
        const auto count = ParseNumber<double>(fields[2]);
        if (!type || !id || !count || !std::isfinite(*count) || *count <= 0) continue;
        m_openedRewards.emplace_back(
            *type, *id, LocalSave::HeldTo(kHiddenRewardsKey, *count, MostReward(*type)));
    }
}

void ChestMgr::RenewFreeChests() {
    m_renewedOn = Clock::Current().Today();
    SetFreeCount(MAX_FREE_COUNT);
}

void ChestMgr::StampFreeMgrChest() {
    m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
    LocalSave::SetStamp(kFreeMgrDateKey, m_freeMgrChestLastDate);
}

}  // namespace ham
