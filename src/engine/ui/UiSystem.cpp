/*
 * Walks the node trees of the canvases to draw them, to find what lies under a pixel, and to list
 * what stops the pointer. These walks start from Canvas::Place and hand placement and box down by
 * value, so what Restrict changes at a node reaches its subtree but not its siblings. SortCanvases
 * first orders m_canvases back to front, and children follow their parent, so later means nearer
 * the front. Draw settles layouts before it walks; the hit tests do not. PlacementOf goes the
 * other way, from a node up to its canvas.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WorldCanvas.h"

namespace ham {
namespace {

/// Layouts that keep resizing each other are left for the next frame after this many turns.
constexpr size_t kMostArrangements = 4096;
/// How far an element may paint outside its rectangle and still count on being drawn.
constexpr float kOverhang = 64;

UiPlacement Descend(UiPlacement placement, const Node& child) {
    const Vec3 scale = child.LocalScale();
    const Vec2 position{child.LocalPosition()};
    if (child.LocalRotation() == kNoRotation) {
        // The same sums as the full product, less those of the zeros.
        Mat4& m = placement.toClip;
        // The translation must come before the scaling. With m[0][0] = 2, m[3][0] = 5, x = 10, y =
        // 0 and scale 3, m[3][0] becomes 25 and m[0][0] becomes 6; scaling first would give 65.
        for (int i = 0; i < 4; ++i) {
            m[3][i] = m[0][i] * position.x + m[1][i] * position.y + m[3][i];
            m[0][i] *= scale.x;
            m[1][i] *= scale.y;
            m[2][i] *= scale.z;
        }
    } else {
        placement.toClip *= Placement({position, 0}, child.LocalRotation(), scale);
    }
    placement.scale *= std::max(std::abs(scale.x), std::abs(scale.y));
    return placement;
}

/// A canvas within a canvas is dealt with in its own turn.
bool IsShownChild(const Node& child) {
    return child.IsActive() && !FindOn<Canvas>(child);
}

Vec2 ToDevice(Vec2 pixel) {
    // On a screen 1920 wide, pixel 480 becomes -0.5, and ToPixels turns that back into 480.
    return pixel / Screen::Instance().size * 2.0f - 1.0f;
}

Box ToPixels(const Box& device) {
    const Vec2 half = Screen::Instance().size * 0.5f;
    return {(device.min + 1.0f) * half, (device.max + 1.0f) * half};
}

}  // namespace

// Small enough to travel in registers.
struct UiSystem::Sight {
    /// The node whose button or trigger gets a press here; none is 0.
    uint64_t target = 0;
    /// The top of the subtree that takes no presses, once within one, as `Probe::inert`.
    uint64_t inert = 0;
};

struct UiSystem::Probe {
    Vec2 position;
    const Node* panel;
    bool picturesCatch;
    /// The top of a subtree that takes no presses, which stands in for whatever in it is hit.
    Node* inert = nullptr;
};

void UiSystem::UpdateLayout() {
    if (const Vec2 screen = Screen::Instance().size; screen != m_fittedScreen) {
        m_fittedScreen = screen;
        for (Canvas* canvas : m_canvases) canvas->Fit();
    }

    // By index: arranging one element asks for others.
    size_t done = 0;
    for (; done < std::min(m_awaitingLayout.size(), kMostArrangements); ++done) {
        // Arrange may grow the list and move its storage, so the entry is copied out first.
        UiElement* element = m_awaitingLayout[done];
        if (!element) continue;
        if (element->IsRunning()) element->Arrange();
        // Cleared only after Arrange, so an element that asks again from within its own Arrange is
        // not queued twice. Stopped elements are cleared too, or they could not be queued again.
        element->m_awaitsLayout = false;
    }
    // Of 5000 requests, 4096 are dealt with here and 904 stay queued.
    m_awaitingLayout.erase(m_awaitingLayout.begin(),
                           m_awaitingLayout.begin() + std::ptrdiff_t(done));
}

// An insertion sort: it is stable, allocates nothing, and the order seldom changes.
void UiSystem::SortCanvases() {
    for (auto next = m_canvases.begin(); next != m_canvases.end(); ++next) {
        const auto rank = (*next)->Rank();
        // Only a strictly lower rank moves forward, so canvases of equal rank keep their order.
        for (auto at = next; at != m_canvases.begin() && rank < at[-1]->Rank(); --at) {
            std::iter_swap(at, at - 1);
        }
    }
}

void UiSystem::Draw(UiDrawList& list) {
    list.Clear();
    UpdateLayout();
    SortCanvases();
    for (const Canvas* canvas : m_canvases) {
        Node& node = *canvas->GetNode();
        if (const auto placement = canvas->Place()) {
            DrawNode(node, *placement, Rect::BoxOf(&node), list);
        }
    }
}

void UiSystem::DrawNode(Node& node, UiPlacement placement, Box box, UiDrawList& list) {
    // A node without a Rect goes on with its parent's box.
    if (const Rect* rect = FindOn<Rect>(node)) box = rect->LocalBox();
    UiElement::ForEachOn(node, [&](const UiElement& element) {
        element.Restrict(placement, box);
        element.Pose(placement, box);
    });
    // Ends the whole subtree, since children start from this placement.
    if (placement.alpha <= 0 || placement.scale <= 0 || placement.clip.IsEmpty()) return;

    // A box 50 units short of the clip is still painted, one 70 units away is not. Only this
    // node's painting is skipped: its children may lie elsewhere.
    if (!placement.Project(box.Grown(kOverhang)).Within(placement.clip).IsEmpty()) {
        UiPainter painter{list, placement, Screen::Instance().size};
        UiElement::ForEachOn(node, [&](UiElement& element) {
            if (element.IsRunning()) element.Paint(painter, box);
        });
    }
    for (Node* child : node.Children()) {
        if (IsShownChild(*child)) DrawNode(*child, Descend(placement, *child), box, list);
    }
}

const std::vector<UiHit>& UiSystem::RaycastAll(Vec2 pixel) {
    m_hits.clear();
    SortCanvases();
    for (const Canvas* canvas : m_canvases) {
        Node& node = *canvas->GetNode();
        if (const auto placement = canvas->Place()) {
            ProbeNode(node, *placement, Rect::BoxOf(&node),
                      {ToDevice(pixel), &node, canvas->PicturesCatch()});
        }
    }
    // Hits were gathered back to front. If panels A, B and A again are hit, the list ends as B, A
    // and is turned into A, B.
    std::ranges::reverse(m_hits);
    return m_hits;
}

Node* UiSystem::Raycast(Vec2 pixel) {
    return RaycastAll(pixel).empty() ? nullptr : m_hits.front().node;
}

void UiSystem::ProbeNode(Node& node, UiPlacement placement, Box box, Probe probe) {
    if (const Raycaster* raycaster = FindOn<Raycaster>(node)) {
        // A stopped Raycaster takes its whole subtree out of hit-testing, while a running one
        // starts a new panel.
        if (!raycaster->IsRunning()) return;
        probe.panel = &node;
    }
    if (const Rect* rect = FindOn<Rect>(node)) box = rect->LocalBox();
    UiElement::ForEachOn(node, [&](const UiElement& element) { element.Restrict(placement, box); });
    if (!placement.catchesPointer || !placement.clip.Contains(probe.position)) return;
    // Only the outermost such node is kept, as a subtree without presses answers as one.
    if (!placement.takesPresses && !probe.inert) probe.inert = &node;

    const auto point = placement.Unproject(probe.position);
    UiElement::ForEachOn(node, [&](const UiElement& element) {
        // Without a point this node catches nothing, but its children are still walked.
        if (!point || !element.IsRunning() || !element.Catches(*point, box)) return;
        if (!probe.picturesCatch && !element.TakesPresses()) return;
        // The newer hit lies in front, so it replaces the panel's earlier one and goes to the end.
        std::erase_if(m_hits, [&](const UiHit& hit) { return hit.panel == probe.panel; });
        m_hits.push_back({probe.inert ? probe.inert : &node, probe.panel});
    });
    for (Node* child : node.Children()) {
        if (IsShownChild(*child)) ProbeNode(*child, Descend(placement, *child), box, probe);
    }
}

void UiSystem::Sightings(std::vector<UiSighting>& into) {
    into.clear();
    SortCanvases();
    for (const Canvas* canvas : m_canvases) {
        if (canvas->Families() & kWorldCanvasFamily) continue;
        if (const auto placement = canvas->Place()) {
            Node& node = *canvas->GetNode();
            SightNode(node, *placement, Rect::BoxOf(&node), {}, into);
        }
    }
}

// Walks as ProbeNode does, but asks each element whether it stops the pointer at its middle.
void UiSystem::SightNode(Node& node, UiPlacement placement, Box box, Sight sight,
                         std::vector<UiSighting>& into) {
    if (const Raycaster* raycaster = FindOn<Raycaster>(node);
        raycaster && !raycaster->IsRunning()) {
        return;
    }
    if (const Rect* rect = FindOn<Rect>(node)) box = rect->LocalBox();
    bool catches = false;
    bool pressable = false;
    UiElement::ForEachOn(node, [&](const UiElement& element) {
        element.Restrict(placement, box);
        if (!element.IsRunning()) return;
        catches |= element.Catches(box.Center(), box);
        pressable |= element.TakesPresses();
    });
    if (!placement.catchesPointer || placement.clip.IsEmpty()) return;
    if (!placement.takesPresses && !sight.inert) sight.inert = node.Serial();
    // Overrides the target from above, so the nearest node that takes presses wins.
    if (pressable) sight.target = node.Serial();

    if (catches) {
        const Box shown = placement.Project(box).Within(placement.clip);
        // A label with serial 9 in a button with serial 4 gets target 4 and takesPresses false; if
        // both lie in a subtree without presses whose top has serial 2, the target is 2.
        const uint64_t reached = sight.inert    ? sight.inert
                                 : sight.target ? sight.target
                                                : node.Serial();
        if (!shown.IsEmpty()) {
            into.push_back({node.Serial(), reached, pressable && !sight.inert, ToPixels(shown)});
        }
    }
    for (Node* child : node.Children()) {
        if (IsShownChild(*child)) SightNode(*child, Descend(placement, *child), box, sight, into);
    }
}

std::optional<UiPlacement> UiSystem::PlacementOf(const Node& node) const {
    if (!node.IsActiveInScene()) return std::nullopt;
    std::optional<UiPlacement> placement;
    if (const Canvas* canvas = node.Get<Canvas>()) {
        if (canvas->IsRunning()) placement = canvas->Place();
    } else if (const auto above = node.Parent() ? PlacementOf(*node.Parent()) : std::nullopt) {
        // The recursion ends at the nearest canvas, and each node's Restrict runs after its
        // parent's. Pose is left out, so passing movements do not show in the result.
        placement = Descend(*above, node);
    }
    if (!placement) return std::nullopt;

    const Box box = Rect::BoxOf(&node);
    UiElement::ForEachOn(node,
                         [&](const UiElement& element) { element.Restrict(*placement, box); });
    return placement;
}

Box UiSystem::ScreenBoxOf(const Node& node) const {
    const auto placement = PlacementOf(node);
    if (!placement) return {};
    return ToPixels(placement->Project(Rect::BoxOf(&node)));
}

std::optional<Vec2> UiSystem::ScreenToLocal(const Node& node, Vec2 pixel) const {
    const auto placement = PlacementOf(node);
    return placement ? placement->Unproject(ToDevice(pixel)) : std::nullopt;
}

}  // namespace ham
