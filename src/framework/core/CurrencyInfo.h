#pragma once

#include <string>

namespace ham {

/// One world's purse. It holds a whole number of coins, never below 0, and refuses nothing. What
/// changes it is saved by the end of the frame, but for the plant's sales, which come many times a
/// second and wait for the regular save.
class CurrencyInfo {
public:
    explicit CurrencyInfo(int worldID);

    double Gold() const { return m_gold; }
    void SetGold(double value);

    /// Both also count the amount asked for towards the world's missions.
    void AddCoin(double value, bool isSale = false);
    void MinusCoin(double value);

private:
    void Store(double value, bool isSale);

    int m_worldID;
    std::string m_saveKey;
    double m_gold;
};

}  // namespace ham
