/*
 * Maintains the node tree: activity flags, parent links, lookups and placements. Changes of
 * activity or parent first update the tree and then let components catch up through SyncLifeCycle.
 * World matrices are cached and rebuilt on demand, with m_moved marking the stale ones.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace ham {
namespace {

/// A scale of zero cannot be undone; that axis is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; ++i) {
        if (scale[i] != 0) value[i] /= scale[i];
    }
    return value;
}

}  // namespace

std::string Node::FullPath() const {
    // An ancestor with an empty name ends the path, so no leading slash appears.
    return m_parent && !m_parent->m_name.empty() ? m_parent->FullPath() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    // The parent's components hear this while m_activeInScene still has its old value.
    TellParent();
    RefreshActivity();
}

// Every flag of the subtree is right before the first component hears of the change.
void Node::RefreshActivity() {
    // The shared vector serves as a stack: a hook that changes activity again appends past `end`
    // and trims back to it before returning. Access is by index because such growth can move the
    // storage.
    std::vector<Component*>& affected = Scene::Instance().m_affected;
    const size_t first = affected.size();
    SpreadActivity(affected);
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i) affected[i]->SyncLifeCycle();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_active && m_parent && m_parent->m_activeInScene;
    // If this node's effective state is unchanged, nothing below it can change either, so the walk
    // stops.
    if (active == m_activeInScene) return;
    m_activeInScene = active;
    // Children go in before the node's own components, which gives the children-first order of
    // OnCreate.
    for (Node* child : m_children) child->SpreadActivity(affected);
    for (const auto& component : m_components) affected.push_back(component.get());
}

void Node::EndLife() {
    Visit([](Node& node) { node.m_life.Cancel(); });
}

void Node::Destroy() {
    if (m_destroyed) return;
    // Deactivating before unlinking lets OnDisable run while the node still has its parent and
    // place in the tree.
    SetActive(false);
    EndLife();
    Link(nullptr);
    Visit([](Node& node) {
        // Marking the whole subtree makes a later Destroy on any descendant return at once.
        node.m_destroyed = true;
        node.Expire();
        for (const auto& component : node.m_components) component->Expire();
    });
    Scene::Instance().m_hasDestroyed = true;
}

void Node::Link(Node* parent) {
    if (m_parent) std::erase(m_parent->m_children, this);
    // Called once with the old parent and once with the new, each time after that parent's child
    // list has changed.
    TellParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    TellParent();
    MarkMoved();
}

void Node::TellParent() {
    if (!m_parent) return;
    for (const auto& component : m_parent->m_components) component->OnChildrenChanged();
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = Scene::Instance().Root();
    // IsWithin also holds for the node itself, so this refuses both itself and its descendants,
    // which would close a loop.
    if (parent->IsWithin(this)) return Log::Error("{} cannot become its own child", FullPath());

    // Must precede Link, because the world getters still go through the old parent. A node at
    // world x 10 under an unrotated parent at x 4 with scale 2 gets local x 3.
    if (keep == Keep::World) {
        m_position = parent->ToLocal(Position());
        m_rotation = glm::normalize(glm::conjugate(parent->Rotation()) * Rotation());
        m_scale = Unscale(WorldScale(), parent->WorldScale());
    }
    Link(parent);
    for (const auto& component : m_components) component->OnParentChanged(keep);
    RefreshActivity();
}

Node* Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[static_cast<size_t>(index)] : nullptr;
}

int Node::SiblingIndex() const {
    // Needs a parent, as does SetSiblingIndex.
    const std::vector<Node*>& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The node is already erased, so the count is one lower: of four children, index 9 clamps to
    // 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
    TellParent();
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a dead end in one moves on to the next.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Node*> Node::FindTagged(std::string_view tag) {
    std::vector<Node*> tagged;
    Visit([&](Node& node) {
        if (node.m_tag == tag) tagged.push_back(&node);
    });
    return tagged;
}

Component* Node::Attach(ComponentFactory factory) {
    Component* component = m_components.emplace_back(factory()).get();
    component->m_node = this;
    component->m_factory = factory;
    return component;
}

void Node::AddFromTemplate(ComponentFactory factory, const Value& settings) {
    Component* component = Attach(factory);
    component->m_settings = settings;
    component->m_fromTemplate = true;
    // Unlike Add, this does not call SyncLifeCycle, so no life-cycle hook runs here.
    if (settings.IsMap()) settings.Read("enabled", component->m_enabled);
    component->Read(settings);
}

void Node::SetLocalPosition(Vec3 position) {
    m_position = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    m_rotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    MarkMoved();
}

void Node::MarkMoved() {
    // This holds because WorldMatrix refreshes the ancestors before it clears a node's own flag.
    if (m_moved) return;  // then so is everything below
    m_moved = true;
    for (Node* child : m_children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (m_moved) {
        const Mat4 local = Placement(m_position, m_rotation, m_scale);
        m_world = m_parent ? m_parent->WorldMatrix() * local : local;
        m_moved = false;
    }
    return m_world;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the placements from the top down, and within each the translation, then the rotation,
    // then the scale, the reverse of how they are applied.
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(m_rotation) * (inParent - m_position), m_scale);
}

}  // namespace ham
