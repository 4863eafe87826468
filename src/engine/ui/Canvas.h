#pragma once

#include <optional>

#include "engine/render/UiPainter.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// The top of a tree of interface elements that covers the screen. The design size is scaled to
/// fit, and what is left over adds to the width or the height. World positions below it are in a
/// space where the screen is 10 units high, with the origin in its middle.
class Canvas : public Component {
public:
    static constexpr uint8_t kFamily = kCanvasFamily;

    Canvas() { JoinFamily(kFamily); }

    static float PixelsPerUnit();
    static Vec3 ScreenToWorld(Vec2 pixel);
    static Vec2 WorldToScreen(Vec3 position);

    /// Canvases are drawn in rising order of this.
    virtual std::pair<int, float> Rank() const { return {m_order, 0}; }
    /// None when it cannot be seen.
    virtual std::optional<UiPlacement> Place() const;
    /// Whether mere pictures stop the pointer, and not only what can be pressed.
    virtual bool PicturesCatch() const { return true; }
    /// Adapts to the screen's size.
    virtual void Fit();

private:
    void Read(const Value& settings) override;
    void OnEnable() override;
    void OnDisable() override;

    int m_order = 0;
};

}  // namespace ham
