#include "world/logistics/TrainCarriageView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/core/ObjectPool.h"
#include "world/logistics/TrainView.h"
#include "world/machine/OutPutView.h"

namespace ham {
namespace {

constexpr float kHopTime = 0.4f;
/// Each further good of a load flies this much longer, so that they land one after another.
constexpr float kHopLag = 0.05f;
constexpr float kHopHeight = 1.5f;

/// Flies goods to the origin of their parent, which may be rolling away meanwhile.
void Hop(Node* goods, Vec3 from, float seconds) {
    goods->SetPosition(from);
    Tween::Run(goods->Life(), seconds, [goods, start = goods->LocalPosition()](float t) {
        goods->SetLocalPosition(start * (1 - t) + kUp * (4 * kHopHeight * t * (1 - t)));
    }).Linear();
}

}  // namespace

TrainCarriageView::TrainCarriageView(TrainView& trainView, Node* itemGO)
    : m_trainView(&trainView), m_trans(itemGO), m_baseOutPutList(itemGO->FindTagged("Brick")) {}

void TrainCarriageView::Load(int typeID, int count, Vec3 from) {
    if (m_trainView->IsAway()) return;
    for (int i = 0; i < count && m_curCount + i < std::ssize(m_baseOutPutList); ++i) {
        m_trainView->NearestRoom(from).Stow(typeID, from,
                                            kHopTime + kHopLag * static_cast<float>(i));
    }
    m_curCount += count;
}

void TrainCarriageView::Stow(int typeID, Vec3 from, float seconds) {
    Node* goods = TakeGoods(typeID, m_baseOutPutList[m_addOutPutList.size()]);
    Hop(goods, from, seconds);
    m_addOutPutList.push_back(goods);
}

void TrainCarriageView::Release() {
    m_inUse = false;
    m_trainView->CheckFull();
}

void TrainCarriageView::Empty() {
    for (Node* goods : m_addOutPutList) ObjectPool::Instance().Recycle(goods, true);
    m_addOutPutList.clear();
    m_inUse = false;
    m_curCount = 0;
}

}  // namespace ham
