#pragma once

#include <string>
#include <string_view>

#include "framework/data/WorldRecords.h"

namespace ham {

enum class UpgradeType { Machine, Office, AutoArea, Product };

/// The share of its list price that the player pays for most things. It is single precision on
/// purpose: prices come out a hair under the round figure shown.
inline constexpr float kCostMul = 0.7f;

/// Something that coins raise, one saved level at a time.
class BaseUpgradeData {
public:
    BaseUpgradeData(const BaseUpgradeData&) = delete;
    BaseUpgradeData& operator=(const BaseUpgradeData&) = delete;
    virtual ~BaseUpgradeData() = default;

    int WorldID() const { return m_worldID; }
    int Level() const { return m_level; }
    int GetMaxLevel() const { return m_ref.MaxLv; }
    UpgradeType upgradeType() const { return m_upgradeType; }
    const std::string& GetIconStr() const { return m_ref.IconStr; }

    /// A text key whose "{0}" stands for GetValueDesc().
    const std::string& GetDes() const { return m_ref.Desc; }
    virtual std::string GetValueDesc() const { return {}; }

    /// What the plant reads; for things that are counted, the level itself. Some items carry their
    /// card and research bonuses even without `enableBonuse`.
    virtual float GetValue(bool enableBonuse) const;

    /// The price of the next level, never more than the figure that shows it; 0 when the tables
    /// have none.
    virtual double GetCost() const = 0;

    bool IsMax() const;
    bool CanUpgrade() const;

    /// Whether the tutorial is handing out this upgrade right now.
    virtual bool IsTutorial() const { return false; }

    /// Whether a level may be offered for watching an ad.
    virtual bool CanFreeUpgrade() const { return true; }

    /// Raises the level, paying from the current world's purse unless `isFree`.
    void TryUpgrade(bool isFree);

protected:
    BaseUpgradeData(UpgradeType upgradeType, std::string saveKey, const RefUpgrade& ref,
                    int worldID);

    /// Looks up the cost row of the present level.
    virtual void SetLevelCostData() = 0;

    /// Tells the rest of the game about the new level.
    virtual void OnUpgraded() = 0;

    float GetManagerSkillEffect(ManagerCardSkill cardSkill) const;
    float GetResearchProfit(ResearchArea area, ResearchSkillType skillType) const;

    /// What is left of a price after the managers with this skill have haggled.
    float Discount(ManagerCardSkill cardSkill) const;

    /// Appends, in green, what managers worth `cardBonus` add to the value.
    std::string WithBonusText(std::string valueText, float cardBonus) const;
    static std::string PercentText(float fraction);

    void ReportMission(MissionType type) const;
    void TrackCustomEvent(std::string_view type) const;

private:
    UpgradeType m_upgradeType;
    std::string m_saveKey;
    const RefUpgrade& m_ref;
    int m_worldID;
    int m_level;
};

}  // namespace ham
