#pragma once

#include <vector>

#include "framework/ui/View.h"
#include "world/machine/OutPutView.h"

namespace ham {

class Animator;
class BrickPileProxy;
class Label;
class Particles;
class Path;
class StationInfo;

/// An output station: a conveyor that runs under a press and ends in a pile of goods. Its node
/// stands where a forklift stops to load.
class StationView : public View {
public:
    StationView(int index, Node* itemGO, const Path* path);

    void SetData();
    void ClearData();
    void Update();
    /// Reads the conveyor's speed and the capacity again.
    void RefreshData();
    void OnUpgrade();

    int Index() const { return m_index; }
    /// The kind of goods that it makes.
    int TypeID() const { return m_index + 1; }
    /// Where the press stands.
    Vec3 GetMidPos() const;

    /// The goods on the pile. The model counts those on the conveyor as well.
    int CurItemCount() const { return m_curItemCount; }
    /// Takes up to `count` goods off the pile, and returns how many that was.
    int ReduceItem(int count);
    /// A forklift has sold that many of the goods that it took.
    void Deliver(int count);
    /// A forklift that is stood down with goods that it took gives them back, for the next showing.
    void PutBack(int count);

    /// Whether a forklift has claimed the pile.
    bool InUse() const { return m_inUse; }
    void SetInUse(bool inUse) { m_inUse = inUse; }

    /// Starts one item down the conveyor.
    void ProductItem();

    // For the items on the conveyor

    float ProductSpeed() const { return m_productSpeed; }
    /// From 0 under the hood to 1 at the pile.
    Vec3 GetPoint(float progress) const;
    /// The progress at which the press works.
    float GetPathCenter() const;
    void SetDown();
    void AddToStation();

private:
    OutPutView& GetProduct();
    void RefreshItemCount();
    void BouncePile();

    int m_index;
    const Path* m_path;
    Label* m_txtCount;
    BrickPileProxy* m_pile;
    Particles* m_upgradeFX;
    Animator* m_anim;

    StationInfo* m_stationInfo = nullptr;
    std::vector<OutPutView> m_outPutList;
    int m_curItemCount = 0;
    bool m_inUse = false;
    float m_productSpeed = 1;
};

}  // namespace ham
