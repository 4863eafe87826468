/*
 * Sets up one run of the game, drives it frame by frame and takes it apart. Singletons are found
 * through the current App, so they can be used only between its constructor and the end of its
 * destructor. Step runs input, scene phases, routines, tweens and layout in a fixed order, and
 * pause, focus and quit reach the scene as broadcast events.
 */
#include "engine/core/App.h"

#include <cassert>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSystem.h"

namespace ham {

App::App(AppConfig config) : m_config(std::move(config)) {
    assert(!s_current);
    // Set before the first singleton is asked for, because Instance dereferences this pointer.
    s_current = this;
    if (!m_config.clock) m_config.clock = std::make_shared<SystemClock>();
    Prefs::Instance().Load(m_config.saveFolder);
}

App::~App() {
    // Suspended routines hold pointers into everything else, so they go first.
    RoutineRunner::Instance().Clear();
    TweenRunner::Instance().Clear();
    while (!m_creationOrder.empty()) {
        // Frees the newest first. A singleton that another one's constructor asks for is kept
        // before it, and so outlives it. One that is first made in a destructor here joins the
        // order and is freed by a later pass.
        const std::shared_ptr<void> last = std::move(m_singletons[m_creationOrder.back()]);
        m_creationOrder.pop_back();
    }
    // Cleared last, since the destructors above may still reach other singletons through Current.
    s_current = nullptr;
}

void App::Step(float seconds) {
    Scene& scene = Scene::Instance();
    Time::Instance().Advance(seconds);

    Input::Instance().BeginFrame();
    UiEvents::Instance().Update();
    ColliderPicker::Instance().Update();

    scene.RunFirstFrames();
    scene.Run(Phase::Update);
    RoutineRunner::Instance().Update();
    TweenRunner::Instance().Update();

    // What this frame created must not be drawn before it has had its first step.
    scene.RunFirstFrames();
    scene.Run(Phase::Animate);
    scene.Run(Phase::LateUpdate);
    UiSystem::Instance().UpdateLayout();
    PressGuard::Instance().Update();
    // Comes last, so that nodes destroyed during the frame stay in memory until every step above
    // is done with them.
    scene.FreeDestroyed();
}

void App::SetPaused(bool paused) {
    Scene::Instance().Broadcast(paused ? AppEvent::Pause : AppEvent::Resume);
}

void App::SetFocused(bool focused) {
    // Cancelled before the broadcast, so handlers of FocusLost run after the input is dropped.
    if (!focused) Input::Instance().CancelAll();
    Scene::Instance().Broadcast(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void App::Quit() {
    Scene::Instance().Broadcast(AppEvent::Quit);
}

size_t App::NewSlot() {
    // Counts for the whole process, not for one run: Get keeps a type's slot in a static, which a
    // later App uses again.
    static size_t count = 0;
    return count++;
}

void App::Keep(size_t slot, std::shared_ptr<void> singleton) {
    // A later run may fill slot 7 first. The list then grows to 8, and the seven empty entries
    // before it read as not made yet.
    if (slot >= m_singletons.size()) m_singletons.resize(slot + 1);
    m_singletons[slot] = std::move(singleton);
    m_creationOrder.push_back(slot);
}

}  // namespace ham
