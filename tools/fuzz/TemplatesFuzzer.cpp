#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/render/Drawable.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "fuzz/Fuzzing.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

template <class... Kinds>
bool IsOneOf(const Component& component) {
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

/// The game's components count on the managers and windows around them, which are not here.
bool RunsAlone(const Node& node) {
    const auto standsAlone = [](const auto& component) {
        return IsOneOf<AlphaGroup, Animator, BoxCollider, Button, Camera, Canvas, Drawable, Path,
                       Raycaster, Rect, UiElement>(*component);
    };
    return std::ranges::all_of(node.Components(), standsAlone) &&
           std::ranges::all_of(node.Children(),
                               [](const Node* child) { return RunsAlone(*child); });
}

}  // namespace

/// A template that loads must also run: it is put on a canvas before a camera, stepped, drawn and
/// pressed.
void Fuzz(std::string_view input) {
    const App app{QuietConfig(ShippedAssets())};
    Resources& resources = Resources::Instance();
    const Node* original = resources.ParseTemplate(std::string(input), "Fuzzed");
    if (!original || !RunsAlone(*original)) return;

    Scene& scene = Scene::Instance();
    const Node* stage = scene.Instantiate(*resources.ParseTemplate(
        "{/Camera: {at: [0, 5, -20], Camera: {}}, /Ui: {Canvas: {}}}", "Stage"));
    scene.Instantiate(*original, stage->Find("Ui"));
    for (const float seconds : {0.0f, 1.0f / 60, 1.0f / 3, 1.0f / 3}) StepAndDraw(seconds);

    const Vec2 middle{270, 480};
    UiSystem::Instance().Raycast(middle);
    BoxCollider::Pick(middle);
}

}  // namespace ham
