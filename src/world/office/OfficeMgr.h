#pragma once

#include "engine/core/App.h"
#include "framework/data/PerWorld.h"
#include "world/office/OfficeData.h"
#include "world/upgrade/UpgradeSet.h"

namespace ham {

class Payload;

/// One world's office: its sale price and its vehicles' speeds.
using OfficeInfo = UpgradeSet<OfficeData, OfficeDataSimpleFactory>;

/// Owns every world's office, and is the one place where sold goods become coins.
class OfficeMgr : public Singleton<OfficeMgr> {
public:
    void Init();

    OfficeInfo* GetInfo(int worldID) { return m_infoDic.Find(worldID); }
    OfficeInfo* CurOfficeInfo();
    OfficeData* GetData(OfficeDataType type);

    /// Whether the trucks' speed-up offer is running.
    bool TruckSpeedUp() const { return m_truckSpeedUp; }

    /// Sells `count` goods in the current world. The purse also gets the factors of double income
    /// and marketing; the amount returned is without them, since the forklift shows them apart.
    double Gain(int count);

private:
    void OnADUpUse(const Payload& msg);

    PerWorld<OfficeInfo> m_infoDic;
    bool m_truckSpeedUp = false;
};

}  // namespace ham
