#pragma once

#include <boost/describe/enum.hpp>

namespace ham {

// What a speed-up offer makes faster: stun stations, trucks or forklifts.
BOOST_DEFINE_ENUM_CLASS(ADUpType, ExcavatorUp, TruckUp, ForkliftUp)

inline constexpr ADUpType kADUpTypes[]{ADUpType::ExcavatorUp, ADUpType::TruckUp,
                                       ADUpType::ForkliftUp};

}  // namespace ham
