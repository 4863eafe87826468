#pragma once

#include <boost/describe/enum.hpp>

namespace ham {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack)

/// How far a motion has come when the share `t` of its time has passed.
float Eased(Ease ease, float t);

}  // namespace ham
