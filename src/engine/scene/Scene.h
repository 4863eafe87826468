#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Node.h"

namespace ham {

/// Owns every node and steps the running components.
class Scene : public Singleton<Scene> {
public:
    Scene();

    /// The nameless parent of the top-level nodes.
    Node* Root() const { return m_root; }

    /// An empty node. No parent means the top of the scene.
    Node* Create(std::string name, Node* parent = nullptr);
    /// An empty node outside the scene, where nothing runs.
    Node* CreateDetached(std::string name);
    /// Copies a template or a live subtree with its local placement, and appends "(Clone)" to the
    /// name.
    Node* Instantiate(const Node& original, Node* parent = nullptr);
    /// Copies the template at a resource path; logs an error and gives null when there is none.
    Node* Instantiate(const std::string& templatePath, Node* parent = nullptr);

    /// Templates included.
    size_t NodeCount() const { return m_nodes.size(); }

    void RunFirstFrames();
    void Run(Phase phase);
    void Broadcast(AppEvent event);
    void FreeDestroyed();

private:
    friend class Component;
    friend class Node;

    Node* Copy(const Node& original, Node* parent);
    void Enlist(Component& component);
    void Delist(Component& component, Phase phase);

    std::vector<std::unique_ptr<Node>> m_nodes;
    Node* m_root = nullptr;
    uint64_t m_madeNodes = 0;
    bool m_hasDestroyed = false;

    std::vector<Handle<Component>> m_awaitingFirstFrame;
    /// A component that stops leaves a null behind, which the next pass closes up.
    std::array<std::vector<Component*>, kPhaseCount> m_running;
    /// Scratch space for showing and hiding, used as a stack since those calls nest.
    std::vector<Component*> m_affected;
};

}  // namespace ham
