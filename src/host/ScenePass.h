#pragma once

#include <vector>

#include "engine/render/ShadowView.h"
#include "host/Gl.h"
#include "host/MeshBatch.h"
#include "host/MeshPool.h"

namespace ham {

struct DrawList;

/// Draws the meshes of a frame: from the sun into the shadow map, then lit, from the camera.
class ScenePass {
public:
    ScenePass();

    /// Culls the list and renders its shadow map. Comes first in a frame.
    RenderStats DrawShadows(const DrawList& list);
    /// Clears the bound framebuffer and draws the same list into it.
    RenderStats DrawLit(const DrawList& list);

private:
    void Cull(const DrawList& list);

    MeshPool m_pool;
    MeshBatch m_shadowBatch{m_pool};
    MeshBatch m_litBatch{m_pool};
    gl::Program m_shadowProgram;
    gl::Program m_litProgram;
    gl::Texture m_shadowMap;
    gl::Framebuffer m_shadowTarget;

    ShadowView m_shadowView;
    std::vector<const MeshInstance*> m_visible;
    std::vector<const MeshInstance*> m_casters;
    std::vector<const MeshInstance*> m_drawn;
};

}  // namespace ham
