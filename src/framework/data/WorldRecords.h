/*
 * Plain records, one struct for each kind of row, whose members the BOOST_DESCRIBE_STRUCT lines
 * make known by name to generic code. The upgrades come in four families, which share the columns
 * of RefUpgrade and each add an enum that says which upgrade a row describes. The LvCost records
 * go with them and hold one price per upgrade for a level.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "framework/data/DesignEnums.h"
#include "framework/data/RefBase.h"

// The design records of the worlds and their upgrades.

namespace ham {

struct RefWorld : RefBase<RefWorld> {
    int Index = 0;
    std::string WorldName;
    std::string Icon;
    std::string Desc;
};
// Code that walks the description sees just the members named here, so a new field has to be added
// to this list as well.
BOOST_DESCRIBE_STRUCT(RefWorld, (), (Index, WorldName, Icon, Desc))

/// The columns that the four families of upgrades share.
struct RefUpgrade {
    // RefUpgrade is no RefBase itself; each family brings its own next to it.
    int Index = 0;
    int BaseCost = 0;
    int DefaultLv = 0;
    int MaxLv = 0;
    std::string IconStr;
    std::string Desc;  ///< Has a "{0}" for the value.
};
BOOST_DESCRIBE_STRUCT(RefUpgrade, (), (Index, BaseCost, DefaultLv, MaxLv, IconStr, Desc))

struct RefMachine : RefUpgrade, RefBase<RefMachine> {
    // The field has the same name as its type, so the type must be written with `ham::`.
    ham::MachineDataType MachineDataType{};
    ham::MissionType MissionType{};

    // Gives the differently named enum fields one common name, so that a template can treat the
    // families alike.
    auto Type() const { return MachineDataType; }
};
// Naming RefUpgrade as a base lets a walk that includes inherited members reach Index to Desc.
BOOST_DESCRIBE_STRUCT(RefMachine, (RefUpgrade), (MachineDataType, MissionType))

struct RefProduct : RefUpgrade, RefBase<RefProduct> {
    ham::ProductDataType ProductDataType{};
    ham::MissionType MissionType{};

    auto Type() const { return ProductDataType; }
};
BOOST_DESCRIBE_STRUCT(RefProduct, (RefUpgrade), (ProductDataType, MissionType))

struct RefOffice : RefUpgrade, RefBase<RefOffice> {
    ham::OfficeDataType OfficeDataType{};
    ham::MissionType MissionType{};

    auto Type() const { return OfficeDataType; }
};
BOOST_DESCRIBE_STRUCT(RefOffice, (RefUpgrade), (OfficeDataType, MissionType))

struct RefAutoArea : RefUpgrade, RefBase<RefAutoArea> {
    // There is no MissionType in this family, so code shared by all four cannot count on one.
    ham::AutoAreaDataType AutoAreaDataType{};

    auto Type() const { return AutoAreaDataType; }
};
BOOST_DESCRIBE_STRUCT(RefAutoArea, (RefUpgrade), (AutoAreaDataType))

/// Like its three siblings below: the list prices of the step from level `Lv` to the next.
struct RefMachineLvCost : RefBase<RefMachineLvCost> {
    int Lv = 0;
    // Prices are doubles and may go past the int limit of 2,147,483,647; whole numbers stay exact
    // up to 2^53.
    double ForkliftCapacity = 0;
    double ForkliftCount = 0;
    double Station1Capacity = 0;
};
BOOST_DESCRIBE_STRUCT(RefMachineLvCost, (), (Lv, ForkliftCapacity, ForkliftCount, Station1Capacity))

struct RefProductLvCost : RefBase<RefProductLvCost> {
    int Lv = 0;
    double ExcavatorSpeed = 0;
    double ExcavatorCapacity = 0;
    double ExcavatorCount = 0;
    double TruckCount = 0;
};
BOOST_DESCRIBE_STRUCT(RefProductLvCost, (),
                      (Lv, ExcavatorSpeed, ExcavatorCapacity, ExcavatorCount, TruckCount))

struct RefOfficeLvCost : RefBase<RefOfficeLvCost> {
    int Lv = 0;
    double BrickPrice = 0;
    double TruckSpeed = 0;
    double ForkliftSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(RefOfficeLvCost, (), (Lv, BrickPrice, TruckSpeed, ForkliftSpeed))

struct RefAutoAreaLvCost : RefBase<RefAutoAreaLvCost> {
    int Lv = 0;
    double RigSpeed = 0;
    double RigCapacity = 0;
};
BOOST_DESCRIBE_STRUCT(RefAutoAreaLvCost, (), (Lv, RigSpeed, RigCapacity))

/// The suffix of an amount that was divided by 1000 `UnitsID` + 1 times.
struct RefUnits : RefBase<RefUnits> {
    // With UnitsID 1, an amount of 2,500,000 has been divided twice, which leaves 2.5 for Part to
    // follow.
    int UnitsID = 0;
    std::string Part;
};
BOOST_DESCRIBE_STRUCT(RefUnits, (), (UnitsID, Part))

}  // namespace ham
