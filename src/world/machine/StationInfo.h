#pragma once

namespace ham {

class MachineInfo;

/// One output station: the count of goods on its conveyor and its pile, and of those that forklifts
/// have taken from it and not yet sold.
class StationInfo {
public:
    StationInfo(const MachineInfo& machineInfo, int index);

    int Index() const { return m_index; }
    int CurItemCount() const { return m_curItemCount; }
    int MaxCount() const { return m_maxCount; }

    /// Makes one unit of goods, unless the station is full.
    void AddItem();

    /// Takes goods off the pile onto a forklift. They are still the station's until they are sold.
    void ReduceWine(int count);
    /// The forklift has sold that many of the goods that it took.
    void Deliver(int count);
    /// A forklift that is stood down puts its goods back, even on a full pile.
    void PutBack(int count);

    /// Reads the capacity again.
    void RefreshData();

    /// The count changes too often to be written through, so only this saves it. What is on the
    /// forks is saved as back on the pile, where it would be if the game ended now.
    void SaveData() const;

private:
    static constexpr int kDefaultCapacity = 20;

    const MachineInfo& m_machineInfo;
    int m_index;
    int m_curItemCount = 0;
    int m_carriedCount = 0;
    int m_maxCount = kDefaultCapacity;
    int m_curBrick = 0;  ///< The kind of goods that comes next.
};

}  // namespace ham
