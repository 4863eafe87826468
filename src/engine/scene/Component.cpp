/*
 * Holds the table of component factories by name and works out, from a component's enabled flag
 * and its node's activity, which life-cycle hooks are due.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Scene.h"

namespace ham {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // Built on first use, since HAM_COMPONENT registers from static initialisers whose order
    // across source files is not fixed.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    SyncLifeCycle();
}

void Component::SyncLifeCycle() {
    // Creation ignores m_enabled, so a disabled component on an active node still gets OnCreate.
    if (!m_created && m_node->IsActiveInScene()) {
        m_created = true;
        OnCreate();
    }

    const bool shouldRun = m_enabled && m_node->IsActiveInScene();
    if (shouldRun == m_running) return;
    // Set before the hooks, so a nested call sees the new state.
    m_running = shouldRun;
    if (shouldRun) {
        Scene::Instance().Enlist(*this);
        OnEnable();
    } else {
        for (Phase phase : {Phase::Update, Phase::Animate, Phase::LateUpdate}) {
            Scene::Instance().Delist(*this, phase);
        }
        OnDisable();
    }
}

void Component::Leave(Phase phase) {
    Scene::Instance().Delist(*this, phase);
    m_slots[static_cast<size_t>(phase)] = kNeverListed;
}

bool RegisterComponentFactory(std::string_view name, ComponentFactory factory) {
    // A duplicate name keeps the first factory and returns false. The key is a view, so its text
    // must outlive the table.
    return Factories().emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace ham
