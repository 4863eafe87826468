#pragma once

#include <cstdint>
#include <map>

#include "engine/core/App.h"
#include "monetisation/ads/AdType.h"

namespace ham {

/// What spares the player an ad (no-ads for good or for some days, and tickets), and the daily caps
/// on rewarded ads.
class NoAdsMgr : public Singleton<NoAdsMgr> {
public:
    void Init();

    /// No ads for good.
    bool IsRemoveADPlus() const { return m_isRemoveADPlus; }
    /// No ads for some days.
    bool IsRemoveADLimitDay() const { return m_isRemoveADLimitDay; }
    bool IsRemoveAllAD() const { return m_isRemoveADPlus || m_isRemoveADLimitDay; }
    /// The factor on every sale.
    float GetProfit() const;

    void RemoveADPlus();
    /// Counts from now, but never shortens a period that runs.
    void RemoveADLimit(int removeDay);
    /// When the last period was granted and when it ends, in Unix seconds.
    int64_t LastRemoveADTime() const { return m_lastRemoveADTime; }
    void SetLastRemoveADTime(int64_t time);
    int64_t RemoveADTime() const { return m_removeADTime; }
    /// Seconds left of that period; negative once it is over.
    int64_t GetLimitTime() const;
    /// False while the clock shows a time before the last grant.
    bool CanUse() const;

    /// A ticket takes the place of one rewarded ad.
    int ADTicketCount() const { return m_adTicketCount; }
    void SetADTicketCount(int count);

    bool IsMaxRewardPlusCount(AdType type) const;
    /// Rewards of a capped type that were given today.
    int GetRewardPlusCount(AdType type) const;
    void AddRewardPlusCount(AdType type, int addCount);
    void ResetRewardPlusCount();

private:
    void InitLimitDic();
    void SetRemoveADLimitDay(bool active);
    void CheckLimitTime();

    bool m_isRemoveADPlus = false;
    bool m_isRemoveADLimitDay = false;
    int64_t m_lastRemoveADTime = 0;
    int64_t m_removeADTime = 0;
    int m_adTicketCount = 0;
    /// The daily caps. A type without one is not counted.
    std::map<AdType, int> m_limitRewardADDic;
};

}  // namespace ham
