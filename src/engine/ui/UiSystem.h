#pragma once

#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/ui/UiElement.h"

namespace ham {

class Canvas;

struct UiHit {
    /// Within a subtree that takes no presses, the top of that subtree.
    Node* node = nullptr;
    /// The node of the Raycaster or the canvas that it lies on.
    const Node* panel = nullptr;
};

/// Something that stops the pointer.
struct UiSighting {
    /// Its node's.
    uint64_t serial = 0;
    /// The serial of what a press on it reaches, as `UiEvents` finds it from `Raycast`: the node
    /// whose button or trigger gets the press, which may be its own; where none does, its own
    /// node, or the top of a subtree that takes no presses, which stands for all in it.
    uint64_t target = 0;
    /// Whether the presses on it go to its own node.
    bool takesPresses = false;
    /// Its bounds in pixels, as far as they are shown.
    Box box;
};

/// Lays out, draws and hit-tests the running canvases.
class UiSystem : public Singleton<UiSystem> {
public:
    /// Settles every layout that has changed. Each frame ends with it.
    void UpdateLayout();
    void Draw(UiDrawList& list);

    /// The topmost element of each panel at this pixel, front first. Good until the next call.
    const std::vector<UiHit>& RaycastAll(Vec2 pixel);
    /// The node that a press at this pixel lands on; null where the interface lets it through.
    Node* Raycast(Vec2 pixel);
    /// All that would stop the pointer somewhere on the screen's canvases, but not on those that
    /// stand in the scene, back first.
    void Sightings(std::vector<UiSighting>& into);

    /// Where the node is drawn; none unless it is shown on a canvas.
    std::optional<UiPlacement> PlacementOf(const Node& node) const;
    /// The bounds of the node's rectangle in pixels, clipped or not; empty unless it is shown.
    Box ScreenBoxOf(const Node& node) const;
    /// The point of the node's own space that lies under a pixel.
    std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel) const;

private:
    friend class Canvas;
    friend class UiElement;

    struct Probe;
    struct Sight;

    void SortCanvases();
    void DrawNode(Node& node, UiPlacement placement, Box box, UiDrawList& list);
    void ProbeNode(Node& node, UiPlacement placement, Box box, Probe probe);
    void SightNode(Node& node, UiPlacement placement, Box box, Sight sight,
                   std::vector<UiSighting>& into);

    std::vector<Canvas*> m_canvases;
    std::vector<Handle<UiElement>> m_awaitingLayout;
    std::vector<UiHit> m_hits;
    Vec2 m_fittedScreen{0};
};

}  // namespace ham
