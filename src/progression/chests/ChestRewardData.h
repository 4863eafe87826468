#pragma once

#include <boost/describe/enum.hpp>

namespace ham {

class ManagerCardInfo;

enum class ChestRewardType { Manager, Cash };
BOOST_DESCRIBE_ENUM(ChestRewardType, Manager, Cash)

/// One thing in an opened chest: copies of a manager card, or coins.
class ChestRewardData {
public:
    ChestRewardData(ChestRewardType type, int rewardID, double count)
        : m_type(type), m_rewardID(rewardID), m_count(count) {}

    ChestRewardType RewardType() const { return m_type; }

    /// The card; 0 for coins.
    int RewardID() const { return m_rewardID; }
    /// Null for coins.
    ManagerCardInfo* Card() const;
    double RewardCount() const { return m_count; }

    /// Notes the reward as paid, and tells whether it was not yet.
    bool MarkPaid();
    bool IsPaid() const { return m_isPaid; }
    /// Hands the reward to the player. Only ChestMgr::Pay calls it, once the payment is noted.
    void Grant() const;

private:
    ChestRewardType m_type;
    int m_rewardID;
    double m_count;
    bool m_isPaid = false;
};

}  // namespace ham
