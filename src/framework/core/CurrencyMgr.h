#pragma once

#include "engine/core/App.h"
#include "framework/core/CurrencyInfo.h"
#include "framework/data/PerWorld.h"

namespace ham {

enum class CurrencyType { Cash, Diamond };

/// The wallet: a purse of coins for each world, and diamonds for all of them. Taking more than is
/// there leaves 0, so callers check first and show their own refusal.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    void Init();

    /// These four use the current world's purse.
    double GetCoin();
    void AddCoin(double value);
    void MinusCoin(double value);

    void ClearCoin() { MinusCoin(GetCoin()); }

    double GetCoinWithWorld(int worldID);
    CurrencyInfo* GetInfo(int worldID) { return m_infoDic.Find(worldID); }

    int Diamond() const { return m_diamond; }

    /// Takes a wide value, and every change stops at 0 and at the most a balance holds instead of
    /// wrapping.
    void SetDiamond(long long value);
    void AddDiamond(long long value);
    void MinusDiamond(long long value);

private:
    PerWorld<CurrencyInfo> m_infoDic;
    int m_diamond = 0;
};

}  // namespace ham
