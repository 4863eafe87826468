#pragma once

namespace ham {

class MachineInfo;

/// One output station: the count of goods on its conveyor and its pile.
class StationInfo {
public:
    StationInfo(const MachineInfo& machineInfo, int index);

    int Index() const { return m_index; }
    int CurItemCount() const { return m_curItemCount; }
    int MaxCount() const { return m_maxCount; }

    /// Makes one unit of goods, unless the station is full.
    void AddItem();

    /// Takes goods away, as a forklift does.
    void ReduceWine(int count);

    /// Reads the capacity again.
    void RefreshData();

    /// The count changes too often to be written through, so only this saves it.
    void SaveData() const;

private:
    static constexpr int kDefaultCapacity = 20;

    const MachineInfo& m_machineInfo;
    int m_index;
    int m_curItemCount = 0;
    int m_maxCount = kDefaultCapacity;
    int m_curBrick = 0;  ///< The kind of goods that comes next.
};

}  // namespace ham
