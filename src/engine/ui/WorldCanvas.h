#pragma once

#include "engine/ui/Canvas.h"

namespace ham {

/// A canvas that stands in the 3D scene, and is drawn over it but under the screen's canvases.
/// Only the drawing is scaled by its unit: the world positions of nodes below it mean nothing.
class WorldCanvas : public Canvas {
public:
    WorldCanvas() { JoinFamily(kWorldCanvasFamily); }

    std::pair<int, float> Rank() const override;
    std::optional<UiPlacement> Place() const override;
    bool PicturesCatch() const override { return false; }
    void Fit() override {}

private:
    void Read(const Value& settings) override;

    /// World units for each of its own. At this one it looks as large as the screen's interface.
    float m_unit = 0.03f;
    bool m_facesCamera = true;
};

}  // namespace ham
