/*
 * Keeps a shared list of the drawables that are enabled, and builds a frame by letting them add to
 * a cleared draw list, with the UI last.
 */
#include "engine/render/Drawable.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

namespace ham {
namespace {

struct Drawables : Singleton<Drawables> {
    std::vector<Drawable*> running;
};

}  // namespace

void Drawable::OnEnable() {
    std::vector<Drawable*>& running = Drawables::Instance().running;
    m_place = running.size();
    running.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& running = Drawables::Instance().running;
    // The last entry takes the freed slot and must learn its new place first. With three running,
    // removing place 0 moves place 2 there, so order is not kept.
    running.back()->m_place = m_place;
    running[m_place] = running.back();
    running.pop_back();
}

void BuildDrawList(DrawList& list) {
    list.light = {};
    list.meshes.clear();
    // Without a main camera the meshes stay empty, yet the UI is still drawn.
    if (const Camera* camera = Camera::Main()) {
        list.camera = {camera->GetNode()->Position(), camera->Projection() * camera->View()};
        for (const Drawable* drawable : Drawables::Instance().running) drawable->AddTo(list);
    }
    UiSystem::Instance().Draw(list.ui);
}

}  // namespace ham
