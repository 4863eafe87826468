#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

namespace ham {

/// The layers, from back to front.
enum class WindowType { Normal, Modal, Tips, System };
BOOST_DESCRIBE_ENUM(WindowType, Normal, Modal, Tips, System)

enum class OpenAnimType { None, Position, Scale, Alpha, ScaleAndAlpha, Custom };
BOOST_DESCRIBE_ENUM(OpenAnimType, None, Position, Scale, Alpha, ScaleAndAlpha, Custom)

/// How a window behaves, as its template says.
class WindowInfo : public Component {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    /// A tap beside its content closes it.
    bool closeOnEmpty = false;
    /// It dims what lies behind it.
    bool mask = false;
    /// Where a sliding window is when hidden, and when shown.
    Vec3 defaultPos{0};
    Vec3 openPos{0};
    /// Windows of one group replace each other, except in group 0. A change of game state closes
    /// groups 0 to 4.
    int group = 0;

private:
    void Read(const Value& settings) override;
};

}  // namespace ham
