/*
 * Walks a window's nodes once, after a fresh layout, and gathers one line of text for each fault
 * found in a running label or a button. A single Inspection sees the nodes in turn, looks up where
 * each is placed, and measures sizes and boxes after that placement's scale and projection. It
 * remembers the ink of the labels already passed, so a label is compared with those before it and
 * a clashing pair is reported once, against the later of the two.
 */
#include "support/UiFaults.h"

#include "engine/render/Typeface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace ham {
namespace {

constexpr float kSmallestButton = 72;
// Half a unit of tolerance for rounding, so a button 71.5 units high still passes.
constexpr float kSlack = 0.5f;

/// From the baseline of the last line to the capitals of the first, in the label's own space.
Box InkOf(Label& label) {
    // Starts inside out, so that the first glyph sets both corners. Without glyphs it would stay
    // so, which is why Check passes over labels with an empty layout.
    Box ink{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
    for (const PlacedGlyph& placed : label.Layout().glyphs) {
        const Vec2 size{placed.glyph->advance, Typeface::Shared().CapHeight()};
        ink = {glm::min(ink.min, placed.pen), glm::max(ink.max, placed.pen + size * placed.size)};
    }
    return ink.Moved(Rect::BoxOf(label.GetNode()).min);
}

class Inspection {
public:
    std::vector<std::string> faults;

    void Check(const Node& node) {
        const auto placement = UiSystem::Instance().PlacementOf(node);
        // What is not placed or is fully transparent cannot trouble the player.
        if (!placement || placement->alpha <= 0) return;
        auto* label = node.Get<Label>();
        if (label && label->IsRunning() && !label->Layout().glyphs.empty()) {
            CheckLabel(*label, *placement);
        }
        if (const auto* button = node.Get<Button>()) CheckButton(*button, *placement);
    }

private:
    void Report(const Component& where, const std::string& what) {
        faults.push_back(where.GetNode()->FullPath() + ": " + what);
    }

    void CheckLabel(Label& label, const UiPlacement& placement) {
        const float size = label.Layout().size * placement.scale;
        if (!label.Layout().fits) Report(label, fmt::format("\"{}\" does not fit", label.Text()));
        if (size < Label::kSmallestSize - kSlack) {
            Report(label, fmt::format("the text is only {:.0f} units high", size));
        }

        // The ink and not the label's box is tested, so labels may overlap in their empty margins.
        const Box ink = placement.Project(InkOf(label));
        CheckOnScreen(label, ink, placement);
        // Clipped first, so that text scrolled out of sight runs into nothing.
        const Box seen = ink.Within(placement.clip);
        for (const auto& [other, box] : m_inks) {
            if (!seen.Within(box).IsEmpty()) Report(label, "runs into " + other->FullPath());
        }
        m_inks.emplace_back(label.GetNode(), seen);
    }

    void CheckButton(const Button& button, const UiPlacement& placement) {
        const Vec2 size = button.TapBox().Size() * placement.scale;
        if (std::min(size.x, size.y) < kSmallestButton - kSlack) {
            Report(button,
                   fmt::format("the button is only {:.0f} by {:.0f} units", size.x, size.y));
        }
        const Vec2 middle = button.TapBox().Center();
        // A button may hang over the edge as long as its middle can be pressed: a square of 71 by
        // 71 units, being 35.5 to each side.
        const Box core = Box{middle, middle}.Grown(kSmallestButton / 2 - kSlack);
        CheckOnScreen(button, placement.Project(core), placement);
    }

    /// What is in a scroll view may be out of sight along the way that it scrolls.
    void CheckOnScreen(const Component& what, Box box, const UiPlacement& placement) {
        Box inside = box.Within(placement.clip);
        if (const auto* view = what.GetNode()->GetAbove<ScrollView>()) {
            const int axis = view->IsVertical() ? 1 : 0;
            // Puts back the box's own extent along the scrolling axis, so that just a cut across
            // it counts.
            inside.min[axis] = box.min[axis];
            inside.max[axis] = box.max[axis];
        }
        if (inside != box) Report(what, "is cut off");
    }

    std::vector<std::pair<const Node*, Box>> m_inks;
};

}  // namespace

std::vector<std::string> FindUiFaults(Node* window) {
    UiSystem::Instance().UpdateLayout();
    if (!window || !UiSystem::Instance().PlacementOf(*window)) return {"The window is not shown"};
    Inspection inspection;
    window->Visit([&](const Node& node) { inspection.Check(node); });
    return inspection.faults;
}

}  // namespace ham
