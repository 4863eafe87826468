#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ham {

/// The elbowed line from a condition's cell to the cell that it opens, in three straight pieces:
/// "out", "line" and "in".
class ResearchLinkProxy : public Component {
public:
    void SetColor(Color color);

    /// The offsets move an end off the middle of its cell's edge.
    void SetLink(const Node* outTr, const Node* enterTr, float offsetOut, float offsetIn);
};

}  // namespace ham
