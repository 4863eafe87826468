#include "progression/chests/ChestMgr.h"

#include <algorithm>

#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"
#include "monetisation/shop/ShopWindow.h"
#include "progression/chests/ChestWindow.h"
#include "progression/managers/ManagerCardMgr.h"

namespace ham {
namespace {

constexpr auto kFreeMgrDateKey = "FREE_MGR_CHEST_LAST_DATE_KEY";
constexpr int kFreeMgrChestTime = 300;
/// The missions whose go button leads to the chests.
constexpr std::array kMissionList{MissionType::UpgradeManager, MissionType::NewManager,
                                  MissionType::OpenChest};

bool InMgrTutorial() {
    return ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::FreeMgrChest;
}

}  // namespace

void ChestMgr::Init() {
    m_freeMgrChestLastDate = LocalSave::GetStamp(kFreeMgrDateKey);
    if (m_freeMgrChestLastDate == 0) StampFreeMgrChest();
    if (TimeMgr::Instance().DayInterval() > 0) SetFreeCount(MAX_FREE_COUNT);

    for (const auto& [index, row] : RefChest::cacheMap()) {
        if (!GetInfo(row.ChestRarity)) m_chests.emplace_back(row);
    }
    Send::RegisterMsg(SendType::SaveData, this, &ChestMgr::PayHiddenRewards);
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
    SetFreeCount(FreeCount() - 1);
    AddChest(ChestRarity::Free);
}

bool ChestMgr::CanGetFreeMgrChest() const {
    return InMgrTutorial() || TimeMgr::GetTimeStamp() - FreeMgrChestLastDate() >= kFreeMgrChestTime;
}

void ChestMgr::OpenFreeMgrChest() {
    ChestInfo* chest = GetInfo(ChestRarity::FreeMgr);
    if (!chest) return;
    StampFreeMgrChest();
    chest->OpenChest(true);
    if (InMgrTutorial()) ManagerCardMgr::Instance().SetTutorial(MgrTutorialType::HireMgr, true);
}

void ChestMgr::Present(const RefChest& chest, std::vector<ChestRewardData> rewards) {
    // Closing pays what the chest before still hides.
    WindowMgr::CloseWindow<ChestWindow>();
    m_openedRewards = std::move(rewards);
    ChestWindow::Instance().SetData(chest, m_openedRewards);
    WindowMgr::OpenWindow<ChestWindow>();
}

void ChestMgr::PayHiddenRewards() {
    for (ChestRewardData& reward : m_openedRewards) reward.Pay();
}

void ChestMgr::StampFreeMgrChest() {
    m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
    LocalSave::SetStamp(kFreeMgrDateKey, m_freeMgrChestLastDate);
}

}  // namespace ham
