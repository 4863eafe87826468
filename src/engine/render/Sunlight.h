#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace ham {

/// Lights the whole scene while it runs. With none, the light is that of a clear day.
class Sunlight : public Drawable {
public:
    void AddTo(DrawList& list) const override { list.light = m_light; }

private:
    void Read(const Value& settings) override;

    Lighting m_light;
};

}  // namespace ham
