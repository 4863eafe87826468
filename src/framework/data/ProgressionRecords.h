#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "framework/data/DesignEnums.h"
#include "framework/data/RefBase.h"

// The design records of research, managers, chests, missions, the sign-in, the shop and the guide.

namespace ham {

struct RefResearch : RefBase<RefResearch> {
    int Index = 0;
    ham::ResearchArea ResearchArea{};
    ham::ResearchType ResearchType{};
    int Step = 0;                     ///< The row of the tree, from 1.
    float Profit = 0;                 ///< A percentage, or seconds for the time skills.
    int Time = 0;                     ///< Seconds.
    std::vector<int> Conditions;      ///< Nodes to claim first; 0 is none.
    std::vector<int> ResearchSkills;  ///< ResearchSkillType values; 0 is none.
    std::string IconStr;
    std::string Title;
    std::string Title2;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(RefResearch, (),
                      (Index, ResearchArea, ResearchType, Step, Profit, Time, Conditions,
                       ResearchSkills, IconStr, Title, Title2, Desc))

struct RefManagerCard : RefBase<RefManagerCard> {
    int Index = 0;
    std::string Name;
    std::string IconStr;
    ham::ManagerCardType ManagerCardType{};
    ManagerCardRarity Rarity{};
    std::vector<int> Skills;  ///< Keys of RefManagerCardSkill.
};
BOOST_DESCRIBE_STRUCT(RefManagerCard, (), (Index, Name, IconStr, ManagerCardType, Rarity, Skills))

struct RefManagerCardLv : RefBase<RefManagerCardLv> {
    int Index = 0;
    int Level = 0;
    ManagerCardRarity Rarity{};
    int Exp = 0;  ///< Copies needed to reach this level from the one below.
};
BOOST_DESCRIBE_STRUCT(RefManagerCardLv, (), (Index, Level, Rarity, Exp))

struct RefManagerCardSkill : RefBase<RefManagerCardSkill> {
    int Index = 0;
    ManagerCardSkill Skill{};
    std::string IconStr;
    float Value = 0;
    float RarityMul = 0;
    float LvMul = 0;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(RefManagerCardSkill, (),
                      (Index, Skill, IconStr, Value, RarityMul, LvMul, Desc))

struct RefCardRarity : RefBase<RefCardRarity> {
    int Index = 0;
    ham::ManagerCardRarity ManagerCardRarity{};
    std::string BGRarityColor;
};
BOOST_DESCRIBE_STRUCT(RefCardRarity, (), (Index, ManagerCardRarity, BGRarityColor))

struct RefChest : RefBase<RefChest> {
    int Index = 0;
    ham::ChestRarity ChestRarity{};
    int BaseCost = 0;        ///< Diamonds.
    int CardCount = 0;       ///< Copies in all...
    int MgrCount = 0;        ///< ...shared among this many managers.
    int CashRewardTime = 0;  ///< Minutes of income.
    std::string IconStr;
    std::vector<ManagerCardRarity> CardRarityList;
    std::vector<int> CardLuckList;    ///< Managers of each of those rarities, on a lucky draw...
    std::vector<int> CardNormalList;  ///< ...and on a normal one.
    int Offset = 0;                   ///< How far a manager's share may stray, either way.
};
BOOST_DESCRIBE_STRUCT(RefChest, (),
                      (Index, ChestRarity, BaseCost, CardCount, MgrCount, CashRewardTime, IconStr,
                       CardRarityList, CardLuckList, CardNormalList, Offset))

struct RefMission : RefBase<RefMission> {
    int MissionId = 0;
    ham::MissionType MissionType{};
    std::string IconStr;
    ham::MissionMethod MissionMethod{};
    int FactorId = 0;   ///< The world.
    int Condition = 0;  ///< The target, unless that is an amount of coins.
    std::string Desc;
    ham::RewardType RewardType{};
    int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(RefMission, (),
                      (MissionId, MissionType, IconStr, MissionMethod, FactorId, Condition, Desc,
                       RewardType, RewardValue))

struct RefSign : RefBase<RefSign> {
    int Day = 0;
    ham::RewardType RewardType{};
    int RewardNum = 0;  ///< The amount, or the ChestRarity of a chest.
};
BOOST_DESCRIBE_STRUCT(RefSign, (), (Day, RewardType, RewardNum))

/// No table of tasks is loaded, so there are none.
struct RefTask : RefBase<RefTask> {
    int TaskId = 0;
    ham::TaskType TaskType{};
    int Condition = 0;
};
BOOST_DESCRIBE_STRUCT(RefTask, (), (TaskId, TaskType, Condition))

struct RefShop : RefBase<RefShop> {
    int ItemId = 0;
    ham::UnLockType UnLockType{};
    ham::ItemType ItemType{};
    int Param = 0;  ///< The price, or the task.
    int Value = 0;  ///< A time warp's seconds of income.
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(RefShop, (), (ItemId, UnLockType, ItemType, Param, Value, Desc))

struct RefGuideDes : RefBase<RefGuideDes> {
    int GuideDesIndex = 0;
    std::string Desc;
    int Dir = 0;  ///< The horizontal scale of the guide figure.
    int ID = 0;   ///< The hint's place in the tutorial, from 1.
};
BOOST_DESCRIBE_STRUCT(RefGuideDes, (), (GuideDesIndex, Desc, Dir, ID))

}  // namespace ham
