/*
 * Owns the nodes, copies subtrees, and calls components phase by phase. A component is first
 * enlisted as waiting; RunFirstFrames marks it as started and puts it on the running lists, which
 * Run steps through. A listed component remembers its index per phase, so it can be taken out
 * without a search, and Run repairs those indices after closing gaps. Destroyed nodes stay in
 * memory until FreeDestroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Resources.h"

namespace ham {

Scene::Scene() {
    m_root = CreateDetached("");
    m_root->m_activeInScene = true;
}

Node* Scene::CreateDetached(std::string name) {
    Node* node = m_nodes.emplace_back(std::make_unique<Node>()).get();
    node->SetName(std::move(name));
    node->m_serial = ++m_madeNodes;
    return node;
}

Node* Scene::Create(std::string name, Node* parent) {
    Node* node = CreateDetached(std::move(name));
    node->SetParent(parent, Keep::Local);
    node->SetLayer(node->Parent()->Layer());
    return node;
}

Node* Scene::Instantiate(const Node& original, Node* parent) {
    // The copy is built with no parent and joined at the end, so the original's child list does
    // not change while it is walked, even when `parent` is the original itself.
    Node* copy = Copy(original, nullptr);
    copy->m_name += "(Clone)";
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Node* Scene::Instantiate(const std::string& templatePath, Node* parent) {
    if (const Node* original = Resources::Instance().LoadTemplate(templatePath)) {
        return Instantiate(*original, parent);
    }
    Log::Error("There is no template {}", templatePath);
    return nullptr;
}

Node* Scene::Copy(const Node& original, Node* parent) {
    Node* copy = CreateDetached(original.m_name);
    copy->m_tag = original.m_tag;
    copy->m_layer = original.m_layer;
    copy->m_active = original.m_active;
    copy->m_position = original.m_position;
    copy->m_rotation = original.m_rotation;
    copy->m_scale = original.m_scale;
    copy->Link(parent);

    for (const auto& source : original.m_components) {
        if (source->m_fromTemplate) {
            copy->AddFromTemplate(source->m_factory, source->m_settings);
        } else {
            copy->Attach(source->m_factory);
        }
        // The newest component is the one just added. Its enabled flag and copied state go in
        // after the template settings, so they have the last word.
        Component& component = *copy->m_components.back();
        component.m_enabled = source->m_enabled;
        component.CopyState(*source);
    }
    for (const Node* child : original.m_children) Copy(*child, copy);
    return copy;
}

void Scene::Enlist(Component& component) {
    // An unstarted component enters no phase list; RunFirstFrames calls Enlist again once
    // m_started is set.
    if (!component.m_started) {
        m_awaitingFirstFrame.emplace_back(&component);
        return;
    }
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (component.m_slots[phase] != Component::kUnlisted) continue;
        component.m_slots[phase] = static_cast<int>(m_running[phase].size());
        m_running[phase].push_back(&component);
    }
}

void Scene::Delist(Component& component, Phase phase) {
    int& slot = component.m_slots[static_cast<size_t>(phase)];
    if (slot < 0) return;
    // The place is nulled, not erased, so the indices of the others stay right and a Run in
    // progress can go on.
    m_running[static_cast<size_t>(phase)][static_cast<size_t>(slot)] = nullptr;
    slot = Component::kUnlisted;
}

void Scene::RunFirstFrames() {
    // By index: a first step may create more components.
    for (size_t i = 0; i < m_awaitingFirstFrame.size(); ++i) {
        Component* component = m_awaitingFirstFrame[i];
        if (!component || !component->m_running || component->m_started) continue;
        // Set before Enlist, which would otherwise queue the component here again. It also makes a
        // second entry of the same component be skipped.
        component->m_started = true;
        Enlist(*component);
        component->OnFirstFrame();
    }
    m_awaitingFirstFrame.clear();
}

void Scene::Run(Phase phase) {
    static constexpr std::array kSteps{&Component::OnUpdate, &Component::OnAnimate,
                                       &Component::OnLateUpdate};
    const auto index = static_cast<size_t>(phase);
    std::vector<Component*>& running = m_running[index];

    // What starts running meanwhile waits for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (Component* component = running[i]) (component->*kSteps[index])();
    }
    if (std::erase(running, nullptr) == 0) return;
    // With [A, null, C], C moves from index 2 to 1. Its slot has to follow, or Delist would null
    // the wrong place.
    for (size_t i = 0; i < running.size(); ++i) running[i]->m_slots[index] = static_cast<int>(i);
}

void Scene::Broadcast(AppEvent event) {
    // Listeners are gathered first since a handler may change the tree, and m_running is tested
    // just before each call because an earlier handler may have stopped a later listener.
    std::vector<Component*> listeners;
    m_root->Visit([&](Node& node) {
        for (const auto& component : node.Components()) listeners.push_back(component.get());
    });
    for (Component* component : listeners) {
        if (component->m_running) component->OnAppEvent(event);
    }
}

void Scene::FreeDestroyed() {
    if (!std::exchange(m_hasDestroyed, false)) return;
    std::erase_if(m_nodes, [](const auto& node) { return node->m_destroyed; });
}

}  // namespace ham
