/*
 * Maps between screen pixels, design units and a world 10 units high, and keeps the node's Rect
 * and scale in step with the screen. Enabling lists the canvas with UiSystem and fits it;
 * disabling takes it off the list.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace ham {
namespace {

constexpr float kWorldHeight = 10;

Vec2 ScreenSize() {
    // At least one pixel each way, so the divisions by it hold.
    return glm::max(Screen::Instance().size, Vec2(1));
}

}  // namespace

HAM_COMPONENT(Canvas);

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = ScreenSize() / kDesignSize;
    // The smaller ratio lets the whole design size fit.
    return std::min(ratio.x, ratio.y);
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) {
    return {(pixel - ScreenSize() * 0.5f) * (kWorldHeight / ScreenSize().y), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 position) {
    return Vec2(position) * (ScreenSize().y / kWorldHeight) + ScreenSize() * 0.5f;
}

void Canvas::Read(const Value& settings) {
    settings.Read("order", m_order);
}

void Canvas::OnEnable() {
    UiSystem::Instance().m_canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(UiSystem::Instance().m_canvases, this);
}

void Canvas::Fit() {
    Node& node = *GetNode();
    const Vec2 size = ScreenSize() / PixelsPerUnit();
    (node.Get<Rect>() ? node.Get<Rect>() : node.Add<Rect>())->SetSize(size);
    node.SetPosition(Vec3(0));
    // Makes the Rect's full height come to 10 world units.
    node.SetLocalScale(Vec3(kWorldHeight / size.y));
}

std::optional<UiPlacement> Canvas::Place() const {
    // Clip space is 2 wide and high, so a full screen of units maps to 2.
    const Vec2 scale = 2 * PixelsPerUnit() / ScreenSize();
    return UiPlacement{.toClip = Placement(Vec3(0), kNoRotation, {scale, 1}),
                       .canvasDensity = PixelsPerUnit()};
}

}  // namespace ham
