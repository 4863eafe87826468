#include "engine/scene/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "fuzz/Fuzzing.h"
#include "support/GameDriver.h"

namespace ham {

/// A template that loads must also run: it is put on a canvas before a camera, stepped, drawn and
/// pressed.
void Fuzz(std::string_view input) {
    const App app{QuietConfig(ShippedAssets())};
    Resources& resources = Resources::Instance();
    const Node* original = resources.ParseTemplate(std::string(input), "Fuzzed");
    if (!original) return;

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
