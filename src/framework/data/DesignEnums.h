#pragma once

#include <boost/describe/enum.hpp>

// The enums that the design tables spell out. Their names also go into save keys: never rename one.

namespace ham {

/// The upgrades of the processing building. `MachineLv` is the number of output stations.
BOOST_DEFINE_ENUM_CLASS(MachineDataType, MachineLv, ProductSpeed, ForkliftCount, ForkliftCapacity,
                        StationCapacity, PeelCount, PeelSpeed1, CutCount, CutSpeed1)

/// The upgrades of the intake building. An "excavator" is a stun station.
BOOST_DEFINE_ENUM_CLASS(ProductDataType, ExcavatorCount, ExcavatorSpeed, ExcavatorCapacity,
                        TruckCount, TruckSpeed)

/// The upgrades of the office. A "brick" is one unit of goods: a ham.
BOOST_DEFINE_ENUM_CLASS(OfficeDataType, TruckSpeed, BrickPrice, ForkliftSpeed)

/// The upgrades of the automatic supply area.
BOOST_DEFINE_ENUM_CLASS(AutoAreaDataType, RigSpeed, RigCapacity)

/// What a mission counts.
enum class MissionType {
    Null = 0,
    ForkliftCapacity = 100,
    ExcavatorCapacity = 101,
    ExcavatorSpeed = 102,
    BrickPrice = 200,
    TruckSpeed = 201,
    ForkliftSpeed = 202,
    ClickAcc = 300,
    UpgradeManager = 301,
    NewManager = 302,
    OpenChest = 400,
    UseTimeAcc = 401,
    MachineCapacity = 402,
    EarnCash = 500,
    SpendCash = 501,
    CompleteOrder = 502,
    TruckCount = 600,
    ExcavatorCount = 601,
    ForkliftCount = 602
};
BOOST_DESCRIBE_ENUM(MissionType, Null, ForkliftCapacity, ExcavatorCapacity, ExcavatorSpeed,
                    BrickPrice, TruckSpeed, ForkliftSpeed, ClickAcc, UpgradeManager, NewManager,
                    OpenChest, UseTimeAcc, MachineCapacity, EarnCash, SpendCash, CompleteOrder,
                    TruckCount, ExcavatorCount, ForkliftCount)

/// A `Global` mission follows an upgrade's level; a `Single` one keeps its own count.
BOOST_DEFINE_ENUM_CLASS(MissionMethod, Global, Single)

BOOST_DEFINE_ENUM_CLASS(RewardType, Coin, Diamond, Item, Chest)

/// `Sand` is the supply side: stun stations, trucks and the automatic supply area.
BOOST_DEFINE_ENUM_CLASS(ResearchArea, Factory, Sand)

/// Describes a research node; its bonus comes from its skills.
BOOST_DEFINE_ENUM_CLASS(ResearchType, ExpandProduction, TeleportationAcceleration,
                        PowerModification, SmartHoisting, ExperiencedDriver, ProductionAcceleration,
                        ForkliftLoad, ModifiedCars, DigSand, TruckLoad, ExcavatorLoad, SmartMachine,
                        EfficientSandDig, AutoAreaLoad)

/// The bonuses of research. The three `...Time` skills are seconds, the others fractions.
enum class ResearchSkillType {
    None = 0,
    TeleportationSpeed = 101,
    ForkliftSpeed = 103,
    ForkliftLoadTime = 104,
    ForkliftCapacity = 105,
    CraneSpeed = 106,
    ProductSpeed = 107,
    TruckSpeed = 201,
    TruckLoadTime = 202,
    ExcavatorCapacity = 204,
    ExcavatorSpeed = 205,
    ExcavatorUnloadTime = 206,
    AutoAreaSpeed = 301,
    AutoAreaTeleportationSpeed = 302,
    AutoAreaCapacity = 303
};
BOOST_DESCRIBE_ENUM(ResearchSkillType, None, TeleportationSpeed, ForkliftSpeed, ForkliftLoadTime,
                    ForkliftCapacity, CraneSpeed, ProductSpeed, TruckSpeed, TruckLoadTime,
                    ExcavatorCapacity, ExcavatorSpeed, ExcavatorUnloadTime, AutoAreaSpeed,
                    AutoAreaTeleportationSpeed, AutoAreaCapacity)

/// The building that a manager works in. `Sand` is the intake building.
BOOST_DEFINE_ENUM_CLASS(ManagerCardType, All, Sand, Office, Machine, AutoArea)

BOOST_DEFINE_ENUM_CLASS(ManagerCardRarity, None, Common, Rare, Epic)

BOOST_DEFINE_ENUM_CLASS(ManagerCardSkill, None, Efficient, Capacity, SpeedCost, CapacityCost,
                        ForkliftCapacity, MachineCapacity, ForkliftCapacityCost,
                        MachineCapacityCost, OrderReward, ClickEfficient, OrderExtension, EpicOrder,
                        VehicleSpeed, TruckSpeed, ForkliftSpeed, MissionReward, BrickPrice,
                        PriceCost)

enum class ChestRarity { Free = 1, Rare, Epic, Legendary, FreeMgr };
BOOST_DESCRIBE_ENUM(ChestRarity, Free, Rare, Epic, Legendary, FreeMgr)

/// A kind of counter, which is saved under this name.
BOOST_DEFINE_ENUM_CLASS(TaskType, Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes)

/// What a shop item asks for.
BOOST_DEFINE_ENUM_CLASS(UnLockType, None, Gold, Task, Diamond)

BOOST_DEFINE_ENUM_CLASS(ItemType, TimeWarp)

}  // namespace ham
