#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scope.h"
#include "engine/scene/Component.h"

namespace ham {

/// An object of the scene: a name, a placement, components and children. The Scene makes and owns
/// nodes; hold a Handle<Node> to one that may be destroyed.
class Node : public Tracked {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// A new child starts on its parent's layer.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    /// The names from the top of the scene down to this node, for messages.
    std::string FullPath() const;
    /// Never shared with another node of the scene, even one made where this one's memory was.
    uint64_t Serial() const { return m_serial; }

    /// The node's own flag.
    bool IsActive() const { return m_active; }
    /// Whether it and all its ancestors are active.
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    /// The scope of its tweens, and of any other work that makes sense only for this use of it.
    Scope& Life() { return m_life; }
    /// Cancels that work on the whole subtree. A pool does so when it takes an object back.
    void EndLife();
    /// Takes the subtree out of the scene now; its memory goes at the end of the frame.
    void Destroy();

    // Hierarchy

    Node* Parent() const { return m_parent; }
    /// The node becomes the last child. No parent means the top of the scene.
    void SetParent(Node* parent, Keep keep = Keep::World);
    std::span<Node* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child.
    Node* Child(int index) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// The descendant at a path such as "Root/bg/Btn_OK", hidden or not.
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node* ancestor) const;
    /// Every node of the subtree with that tag, hidden or not, parents first.
    std::vector<Node*> FindTagged(std::string_view tag);

    /// Calls `visit(node)` for this node and all below it, hidden or not, parents first.
    template <class F>
    void Visit(F&& visit) {
        visit(*this);
        for (Node* child : m_children) child->Visit(visit);
    }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    template <class T>
    T* Add() {
        Component* component = Attach(MakeComponent<T>);
        component->SyncLifeCycle();
        return static_cast<T*>(component);
    }

    void AddFromTemplate(ComponentFactory factory, const Value& settings);

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !m_parent ? match : m_parent->GetAbove<T>();
    }

    /// The first on this node or below it, hidden or not.
    template <class T>
    T* GetBelow() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < m_children.size(); ++i) {
            match = m_children[i]->GetBelow<T>();
        }
        return match;
    }

    /// All on this node and below it, hidden or not, parents first.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> matches;
        Visit([&](Node& node) {
            if (T* match = node.Get<T>()) matches.push_back(match);
        });
        return matches;
    }

    // Placement within the parent

    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    // Placement in the world

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales from the top down; exact unless a rotation skews it.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Scene;

    Component* Attach(ComponentFactory factory);
    void Link(Node* parent);
    void TellParent();
    void MarkMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_name;
    std::string m_tag;
    uint64_t m_serial = 0;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_destroyed = false;
    mutable bool m_moved = true;

    Vec3 m_position{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    mutable Mat4 m_world{1};

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Scope m_life;
};

}  // namespace ham
