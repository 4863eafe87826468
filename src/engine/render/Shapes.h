#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace ham {

/// The look of a node: a list of simple shapes, baked into one model.
class Shapes : public Drawable {
public:
    /// Multiplies every colour.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    void AddTo(DrawList& list) const override;

private:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;

    std::shared_ptr<const Model> m_model;
    Color m_tint;
};

}  // namespace ham
