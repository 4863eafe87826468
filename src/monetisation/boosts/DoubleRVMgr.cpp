/*
 * Keeps two saved numbers, the end stamp and the ad count, and derives the running flag from the
 * stamp. Init loads both, after which the second's message checks the stamp while the flag is up,
 * so that expiry is announced once. Later changes go through the setters, which write to the store
 * at once.
 */
#include "monetisation/boosts/DoubleRVMgr.h"

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/core/TimeMgr.h"

namespace ham {
namespace {

constexpr std::string_view kTimeKey = "DoubleRvTime";
constexpr std::string_view kCountKey = "DoubleRvCount";

}  // namespace

void DoubleRVMgr::Init() {
    m_doubleRvTime = LocalSave::GetStamp(kTimeKey);
    m_doubleRvCount = std::clamp(LocalSave::GetInt(kCountKey), 0, MaxCount - 1);
    CheckTime();
    Send::RegisterMsg(SendType::RefreshSecondTime, this, [this] {
        if (m_inUse) CheckTime();
    });
}

float DoubleRVMgr::GetTimeProgress() const {
    // The subtraction comes before the cast because a float holds a present-day Unix stamp only to
    // about two minutes.
    const auto left = static_cast<float>(m_doubleRvTime - TimeMgr::GetTimeStamp());
    return std::clamp(left / MaxRvTime, 0.0f, 1.0f);
}

std::string DoubleRVMgr::TimeLeftText() const {
    return SpanText(std::round(GetTimeProgress() * MaxRvTime), "mm:ss");
}

void DoubleRVMgr::CheckTime() {
    const bool inUse = GetTimeProgress() > 0;
    if (std::exchange(m_inUse, inUse) != inUse) Send::SendMsg(SendType::DoubleRVStateChange);
}

void DoubleRVMgr::AddTime() {
    const int64_t now = TimeMgr::GetTimeStamp();
    // A running period is extended from its end and an expired one from now. With 1700 seconds
    // left, 300 more would make 2000, so the cap leaves 1800.
    SetDoubleRvTime(std::min(std::max(m_doubleRvTime, now) + PerAddTime, now + MaxRvTime));
    m_inUse = true;
    Send::SendMsg(SendType::DoubleRVStateChange);
}

bool DoubleRVMgr::GetReward() {
    // The count runs 1, 2, 3, 4, 0, and the step back to 0 is the fifth ad, which pays.
    SetDoubleRvCount((m_doubleRvCount + 1) % MaxCount);
    if (m_doubleRvCount > 0) return false;
    CurrencyMgr::Instance().AddDiamond(RewardCount);
    return true;
}

void DoubleRVMgr::SetDoubleRvTime(int64_t time) {
    m_doubleRvTime = time;
    LocalSave::SetStamp(kTimeKey, time);
}

void DoubleRVMgr::SetDoubleRvCount(int count) {
    m_doubleRvCount = count;
    LocalSave::SetInt(kCountKey, count);
}

}  // namespace ham
