/*
 * Walks the sign-in calendar by two saved values, the number of days signed and the date of the
 * last signing. RefreshStates derives every day's state from them, so the states themselves are
 * not saved. TrySign moves both values on, refreshes the states, pays the reward and then
 * announces the change.
 */
#include "progression/daily/SignMgr.h"

#include <algorithm>

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/chests/ChestMgr.h"
#include "progression/daily/SignWindow.h"

namespace ham {
namespace {

constexpr auto kLastSignedKey = "LastSignedTime";
constexpr int kAdRewardMul = 2;

/// Yesterday, for one who has never signed.
DateTime LastSignedTime() {
    return LocalSave::GetDate(kLastSignedKey)
        .value_or(Clock::Current().Today() - std::chrono::days{1});
}

auto DayInterval() {
    using std::chrono::days;
    // Both ends are cut to whole days, so the result counts dates and not hours. It is 0 on the
    // day of signing, and below 0 if the clock is set back, which makes no day due.
    return (floor<days>(Clock::Current().Today()) - floor<days>(LastSignedTime())).count();
}

void Pay(const RefSign& day, int mul) {
    // Widened before the multiplication, so the doubling is done in long long.
    const long long amount = static_cast<long long>(day.RewardNum) * mul;
    switch (day.RewardType) {
        case RewardType::Coin: CurrencyMgr::Instance().AddCoin(static_cast<double>(amount)); break;
        case RewardType::Diamond: CurrencyMgr::Instance().AddDiamond(amount); break;
        case RewardType::Chest:
            // Here RewardNum names the rarity, so the multiplier adds more chests instead of
            // scaling it: an ad gives two of the same kind.
            for (int i = 0; i < mul; ++i) {
                ChestMgr::Instance().AddChest(static_cast<ChestRarity>(day.RewardNum));
            }
            break;
        case RewardType::Item: break;
    }
}

}  // namespace

void SignMgr::Init() {
    for (const auto& [day, row] : RefSign::cacheMap()) m_signInfoList.push_back({&row});
    RefreshStates();
}

const SignInfo* SignMgr::GetSignInfo(int day) const {
    const auto found =
        std::ranges::find(m_signInfoList, day, [](const auto& info) { return info.refSign->Day; });
    return found == m_signInfoList.end() ? nullptr : &*found;
}

// The states depend on the date, so they are renewed before the count.
bool SignMgr::HasCanSign() {
    RefreshStates();
    return std::ranges::count(m_signInfoList, SignState::CanSign, &SignInfo::signState) > 0;
}

void SignMgr::OpenWindow() {
    if (HasCanSign()) WindowMgr::OpenWindow<SignWindow>();
}

void SignMgr::TrySign(int day, bool isAD) {
    const SignInfo* info = GetSignInfo(day);
    if (!info) {
        Log::Error("signInfo is null:{}", day);
        return;
    }
    // This trusts the states of the last refresh. Callers ask HasCanSign first to bring them up to
    // date.
    if (info->signState != SignState::CanSign) return;
    const Send::Batch batch;
    m_signDay.Add(1);
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    // The count and the date must both be stored before RefreshStates. With the old date, the
    // following day would become due at once.
    LocalSave::SetDate(kLastSignedKey, Clock::Current().Today());
    RefreshStates();
    Pay(*info->refSign, isAD ? kAdRewardMul : 1);
    Send::SendMsg(SendType::SignDayChange, SignDay());
}

void SignMgr::RefreshStates() {
    const bool isNewDay = DayInterval() > 0;
    for (SignInfo& info : m_signInfoList) {
        const int day = info.refSign->Day;
        if (day <= SignDay()) {
            info.signState = SignState::Signed;
        } else {
            // With three days signed and a new date, days 1 to 3 are Signed, day 4 is CanSign and
            // the rest stay locked. Missed dates do not skip a day.
            const bool isDue = isNewDay && day - 1 == SignDay();
            info.signState = isDue ? SignState::CanSign : SignState::SignLock;
        }
    }
}

}  // namespace ham
