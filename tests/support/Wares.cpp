/*
 * Builds the list of wares from the managers' upgrade data and ties each to the node where it is
 * bought. ListWares asks in turn for the hall, the intake, the barn and the next world, and the
 * helpers append to one shared vector. AddRows numbers its rows by what the vector already holds
 * for that sheet, so the order of calls for the same sheet decides the row numbers. The views of
 * the current world must exist, since their nodes are used without a check.
 */
#include "support/Wares.h"

#include "engine/core/Text.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/office/OfficeViewMgr.h"
#include "world/product/ProductMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// Named by its description, up to where the value goes.
Ware WareOf(const BaseUpgradeData& item, Counter counter, int row, const Node* node) {
    // A description without either mark is taken whole, since substr then runs to the end. "Speed
    // {0}" becomes "Speed " and, with the space dropped, "Speed".
    std::string name = item.GetDes().substr(0, item.GetDes().find_first_of("<{"));
    if (name.ends_with(' ')) name.pop_back();
    return {std::move(name), item.Level(), item.IsMax() ? 0 : item.GetCost(), counter, row, node};
}

void AddRows(std::vector<Ware>& wares, const auto& items, Counter sheet, const Node* building) {
    // Goes on from the rows that the sheet already has. If the first call for a sheet adds four,
    // they are rows 0 to 3 and the next call begins at 4.
    auto row = static_cast<int>(std::ranges::count(wares, sheet, &Ware::counter));
    for (const BaseUpgradeData* item : items)
        wares.push_back(WareOf(*item, sheet, row++, building));
}

// Without a bubble the ware is still listed, with a null node, so that its level and cost can be
// read.
void AddBubble(std::vector<Ware>& wares, const BaseUpgradeData& item, const Node* bubble) {
    const Node* button = bubble ? bubble->Find("Canvas/Image/Btn") : nullptr;
    wares.push_back(WareOf(item, Counter::Scene, 0, button));
}

void AddHall(std::vector<Ware>& wares) {
    using enum MachineDataType;
    const MachineInfo& info = *MachineMgr::Instance().CurMachineInfo();
    const Node* hall = MachineViewMgr::Instance().ItemView()->GetNode();
    AddRows(wares, info.UpgradeList(), Counter::HallSheet, hall);
    // The lanes' sheet is opened from the first peel lane.
    AddRows(wares, info.GetPCDatas(), Counter::LaneSheet, hall->Find("PeelMachine")->Child(0));
    AddBubble(wares, *info.GetData(MachineLv), hall->Find("Dispatch/MachineUnlock"));
    AddBubble(wares, *info.GetData(ForkliftCount), hall->Find("Dispatch/ForkliftUnlock"));
    for (const auto& [type, lanes] :
         {std::pair{PeelCount, "PeelMachine"}, {CutCount, "CutMachine"}}) {
        // Children count from 0, so the level is also the index of the next lane to buy: with two
        // lanes owned, Child(2) is the third. When there is no such child, the ware gets no
        // button.
        const Node* next = hall->Find(lanes)->Child(info.GetDataLv(type));
        AddBubble(wares, *info.GetData(type), next ? next->Find("lock/MachineUnlock") : nullptr);
    }
}

void AddIntake(std::vector<Ware>& wares, int worldID) {
    const ProductInfo& info = *ProductMgr::Instance().GetInfo(worldID);
    const Node* intake = ProductViewMgr::Instance().ItemView()->GetNode();
    const Node* office = OfficeViewMgr::Instance().ItemView()->GetNode();
    AddRows(wares, info.GetDatas(), Counter::IntakeSheet, intake);
    // These share the intake's sheet and must come after the product rows to get the numbers below
    // them.
    AddRows(wares, info.GetOfficeDatas(), Counter::IntakeSheet, intake);
    AddBubble(wares, *info.GetData(ProductDataType::ExcavatorCount), intake->Find("MachineUnlock"));
    AddBubble(wares, *info.GetData(ProductDataType::TruckCount), office->Find("Unlock"));
}

void AddBarn(std::vector<Ware>& wares, int worldID) {
    const AutoAreaInfo& info = *AutoAreaMgr::Instance().GetInfo(worldID);
    const Node* barn = AutoAreaViewMgr::Instance().ItemView()->GetNode();
    const bool owned = info.IsUnlock();
    // The barn has just two levels here, 0 and 1, and costs nothing more once it is owned.
    wares.push_back({"Supply barn", owned, owned ? 0 : AutoAreaInfo::kUnlockCost, Counter::Scene, 0,
                     barn->Find("Lock/Image/Button")});
    // The barn's upgrades join the list once it is owned; until then the barn itself is the one
    // ware here.
    if (owned) AddRows(wares, info.GetDatas(), Counter::BarnSheet, barn);
}

void AddNextWorld(std::vector<Ware>& wares, int worldID) {
    for (const WorldInfo& world : WorldMgr::Instance().GetWorldInfos()) {
        // In the last world no index matches, and nothing is added.
        if (world.Ref().Index != worldID + 1) continue;
        const bool owned = world.IsUnlock();
        wares.push_back(
            {"Next world", owned, owned ? 0 : world.GetCost(), Counter::Map, worldID + 1});
    }
}

}  // namespace

std::vector<Ware> ListWares() {
    const int worldID = WorldMgr::Instance().CurWorldID();
    std::vector<Ware> wares;
    AddHall(wares);
    AddIntake(wares, worldID);
    AddBarn(wares, worldID);
    AddNextWorld(wares, worldID);
    return wares;
}

}  // namespace ham
