#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Value.h"

namespace ham {

class Component;
class Node;

/// Which placement a node keeps when it changes parent.
enum class Keep { World, Local };

using ComponentFactory = std::unique_ptr<Component> (*)();

/// `Crash` comes from the crash catcher while the process dies: what is kept in memory must be
/// written to the store then, as on a pause.
enum class AppEvent { Pause, Resume, FocusGained, FocusLost, Quit, Crash };

/// The per-frame steps, in frame order. Routines and tweens run between the first two.
enum class Phase { Update, Animate, LateUpdate };
inline constexpr size_t kPhaseCount = 3;

/// One aspect of a node. A component runs while it is enabled and its node is active in the scene.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node* GetNode() const { return m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_running; }
    /// The families that it belongs to, one bit each, by which a walk over many nodes finds it with
    /// no cast.
    uint8_t Families() const { return m_families; }

protected:
    void JoinFamily(uint8_t family) { m_families |= family; }

private:
    friend class Animator;
    friend class ColliderPicker;
    friend class Node;
    friend class Scene;

    /// Takes the settings written in a template; throws TemplateError on bad ones. It runs for the
    /// template itself and again for each copy, before the node has children.
    virtual void Read(const Value& /*settings*/) {}
    /// After Read, in a copy: takes over what code has changed on `original`, of the same class.
    virtual void CopyState(const Component& /*original*/) {}

    /// Once, when the node is first active in the scene, with its whole tree in place. Children
    /// are created before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first per-frame step.
    virtual void OnFirstFrame() {}
    // A step that is not overridden takes itself off the scene's list.
    virtual void OnUpdate() { Leave(Phase::Update); }
    virtual void OnAnimate() { Leave(Phase::Animate); }
    virtual void OnLateUpdate() { Leave(Phase::LateUpdate); }

    /// The node was given a parent, whether it is active or not.
    virtual void OnParentChanged(Keep /*keep*/) {}
    /// A child came, went, changed its place in the order, or was shown or hidden.
    virtual void OnChildrenChanged() {}
    virtual void OnAppEvent(AppEvent /*event*/) {}
    /// The pointer went down on the node's collider.
    virtual void OnPress() {}
    /// The pointer came up over the collider that it went down on.
    virtual void OnRelease() {}
    /// A clip of the node's animator passed an event.
    virtual void OnClipEvent(std::string_view /*name*/) {}

    /// Calls whichever life-cycle steps the node's present state asks for.
    void SyncLifeCycle();
    void Leave(Phase phase);

    static constexpr int kUnlisted = -1;
    static constexpr int kNeverListed = -2;

    Node* m_node = nullptr;
    ComponentFactory m_factory = nullptr;
    Value m_settings;
    bool m_fromTemplate = false;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    uint8_t m_families = 0;
    /// Its place in the scene's list of each phase.
    std::array<int, kPhaseCount> m_slots{kUnlisted, kUnlisted, kUnlisted};
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponentFactory(std::string_view name, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view name);

/// Lets templates name a component. Goes in the class's .cpp file, inside its namespace.
#define HAM_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool k##Class##Listed = \
        ::ham::RegisterComponentFactory(#Class, ::ham::MakeComponent<Class>)

}  // namespace ham
