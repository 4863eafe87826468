/*
 * Keeps one world's sand count and whether its automatic area is unlocked. The unlock is saved as
 * soon as it is paid for, while the sand count changes in memory until SaveData is called.
 */
#include "world/autoarea/AutoAreaInfo.h"

#include <limits>

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

// The braces are part of the stored keys.
std::string SandKey(int worldID) {
    return Util::GetSaveKey("{0}_AutoAreaSandCount", worldID);
}
std::string UnlockKey(int worldID) {
    return Util::GetSaveKey("{0}_AutoAreaUnlock", worldID);
}

}  // namespace

AutoAreaInfo::AutoAreaInfo(int worldID)
    : UpgradeSet(worldID),
      m_sandCount(std::max(LocalSave::GetInt(SandKey(worldID), 0), 0)),
      m_isUnlock(LocalSave::GetBool(UnlockKey(worldID), false)) {}

bool AutoAreaInfo::CanUnlcok() const {
    return CurrencyMgr::Instance().GetCoin() >= kUnlockCost;
}

void AutoAreaInfo::Unlock() {
    // Keeps a second call from charging the cost again.
    if (m_isUnlock) return;
    if (!CanUnlcok()) {
        QJMsgTipWindow::ShowTip("Not much cash");
        return;
    }
    const Send::Batch batch;
    CurrencyMgr::Instance().MinusCoin(kUnlockCost);
    m_isUnlock = true;
    LocalSave::SetBool(UnlockKey(WorldID()), true);
    Send::SendMsg(SendType::AutoAreaUnlock);
}

void AutoAreaInfo::AddSand(float count) {
    // The fraction is dropped, so 2.7 adds 2. The sum is made in long long, where it can pass the
    // range of int before the clamp brings it back; a negative count takes sand away, down to 0.
    const long long total = m_sandCount + static_cast<long long>(count);
    m_sandCount =
        static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

void AutoAreaInfo::SaveData() const {
    // During the base tutorial the stored count stays as it was.
    if (!TutorialMgr::Instance().InBaseTutorial())
        LocalSave::SetInt(SandKey(WorldID()), m_sandCount);
}

}  // namespace ham
