#pragma once

#include "engine/scene/Component.h"

namespace ham {

struct DrawList;

/// A component that adds to the 3D picture for as long as it runs.
class Drawable : public Component {
public:
    virtual void AddTo(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t m_place = 0;
};

/// Replaces the list's content with the running App's present frame.
void BuildDrawList(DrawList& list);

}  // namespace ham
