#pragma once

#include <cstdint>
#include <string>

#include "engine/core/App.h"

namespace ham {

/// Double income: each ad banks some minutes of it on the wall clock, and every few ads also pay
/// diamonds.
class DoubleRVMgr : public Singleton<DoubleRVMgr> {
public:
    /// Seconds for each ad, and the most that may lie ahead.
    static constexpr int64_t PerAddTime = 300;
    static constexpr int64_t MaxRvTime = 1800;
    /// Every MaxCount ads pay RewardCount diamonds.
    static constexpr int MaxCount = 5;
    static constexpr int RewardCount = 20;

    void Init();

    bool InUse() const { return m_inUse; }
    /// When the period ends, in Unix seconds.
    int64_t doubleRvTime() const { return m_doubleRvTime; }
    void SetDoubleRvTime(int64_t time);
    /// The time left, as a share of MaxRvTime.
    float GetTimeProgress() const;
    /// The same, as in "04:59".
    std::string TimeLeftText() const;
    void AddTime();

    /// Ads since diamonds were last paid.
    int DoubleRvCount() const { return m_doubleRvCount; }
    void SetDoubleRvCount(int count);
    /// Counts one ad; true when it paid the diamonds.
    bool GetReward();

private:
    void CheckTime();

    int64_t m_doubleRvTime = 0;
    int m_doubleRvCount = 0;
    bool m_inUse = false;
};

}  // namespace ham
