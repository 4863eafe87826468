/*
 * Gives a node its baked model and puts each mesh of it on the draw list, with the node's world
 * matrix and tint.
 */
#include "engine/render/Shapes.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBaker.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(Shapes);

void Shapes::Read(const Value& settings) {
    m_model = BakeShapes(settings);
}

void Shapes::CopyState(const Component& original) {
    m_tint = static_cast<const Shapes&>(original).m_tint;
}

void Shapes::AddTo(DrawList& list) const {
    // A clip hides a part by scaling it to nothing.
    if (!m_model || Vec3{GetNode()->WorldMatrix()[0]} == Vec3{0}) return;
    for (const auto& mesh : *m_model) {
        // The list gets a bare pointer, so the model must live until the list has been used.
        list.meshes.push_back({mesh.get(), GetNode()->WorldMatrix(), m_tint});
    }
}

}  // namespace ham
