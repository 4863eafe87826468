#pragma once

#include <cstdint>

#include "engine/core/App.h"

namespace ham {

/// Works out what the plant earned while the player was away, and keeps the two purchases that
/// bear on income.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    /// The hours of absence that are paid, without and with the offline manager.
    static constexpr int kMaxHours = 2;
    static constexpr int kManagerMaxHours = 10;

    void Init();

    bool OfflineManager() const { return m_offlineManager; }
    void SetOfflineManager(bool value);
    int GetMaxHour() const { return m_offlineManager ? kManagerMaxHours : kMaxHours; }

    bool MarketingExpert() const { return m_marketingExpert; }
    void SetMarketingExpert(bool value);

    /// The marketing factor of every sale. Offline income goes without it.
    float Profit() const;

    /// The Unix second at which the player was last seen; 0 for never.
    int64_t OfflineDate() const { return m_offlineDate; }

    /// Seconds since then.
    int64_t CountOffTime(bool ignoreMaxTime) const;

    /// The coins that wait to be collected, and the seconds away, uncapped, that earned them.
    /// Further absences add to both. They are saved, and offered again at the next start until
    /// they are paid.
    double Reward() const { return m_reward; }
    int64_t RealTime() const { return m_realTime; }
    /// Of those seconds, the ones that are paid: each absence up to the cap.
    int64_t PaidTime() const { return m_paidTime; }

    /// Pays `mul` times the waiting coins. False when none wait, as on a second press.
    bool Collect(int mul);

private:
    void OnDeparture();
    void OnReturn();
    void StampPresence();
    void Earn(int64_t offlineTime, int64_t realTime);
    void LoadReward();
    int64_t EstimatePaidTime(double reward) const;
    void SetReward(double reward, int64_t realTime, int64_t paidTime);

    int64_t m_offlineDate = 0;
    bool m_offlineManager = false;
    bool m_marketingExpert = false;
    /// Play also starts after every world switch, which is no return.
    bool m_isAway = true;
    double m_reward = 0;
    int64_t m_realTime = 0;
    int64_t m_paidTime = 0;
};

}  // namespace ham
