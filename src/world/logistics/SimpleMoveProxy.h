#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ham {

class Path;

/// Slides a piece of meat or a bone to the start of a path.
class SimpleMoveProxy : public Component {
public:
    /// Sets off from the nearest point of `path`, and calls `action` once on arrival. With
    /// `setRot` the item swings round the bends.
    void SetPath(const Path* path, std::function<void()> action, bool setRot);
    /// Returns the item to its pool.
    void Clear();

private:
    void OnUpdate() override;
    void OnDisable() override { m_path = nullptr; }

    /// Null while the item rests.
    const Path* m_path = nullptr;
    std::function<void()> m_action;
    float m_curDis = 0;
    float m_speed = 1;
    bool m_isSetRot = false;
};

}  // namespace ham
