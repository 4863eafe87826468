/*
 * Flies one pooled icon in two straight legs, first out of the reward and then to the counter, and
 * hands it back to the pool. SetData() picks the picture; Spawn() starts the flight.
 */
#include "world/hud/FxCoinProxy.h"

#include "engine/ui/Image.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

/// Units a second.
constexpr float kLeapSpeed = 2;
constexpr float kCollectSpeed = 5;

}  // namespace

HAM_COMPONENT(FxCoinProxy);

void FxCoinProxy::SetData(const std::string& iconStr) {
    Util::SetSprite(Util::GetChildControl<Image>(GetNode(), "imgIcon"), iconStr);
}

void FxCoinProxy::Spawn(Vec3 spawnPos, Vec3 targetPos, float radius, float size) {
    GetNode()->SetPosition(spawnPos);
    GetNode()->SetLocalScale(Vec3{size});
    const auto angle = static_cast<float>(ToolMgr::RangeWithMax(0, 360));
    // A point straight above the start, turned by a random angle, so icons spawned together spread
    // out in a ring.
    const Vec3 flyPos = ToolMgr::GetRotPos(spawnPos + Vec3{0, radius, 0}, spawnPos, angle, false);
    StartRoutine(GetNode()->Life(), Fly(flyPos, targetPos));
}

Routine FxCoinProxy::Fly(Vec3 flyPos, Vec3 targetPos) {
    Node* icon = GetNode();
    // Time follows from distance, which keeps the speed constant: 0.75 units take 0.375 seconds.
    co_await Tween::Move(icon, flyPos, glm::distance(icon->Position(), flyPos) / kLeapSpeed);
    co_await Tween::Move(icon, targetPos, glm::distance(flyPos, targetPos) / kCollectSpeed);
    ObjectPool::Instance().Recycle(icon, false);
}

}  // namespace ham
