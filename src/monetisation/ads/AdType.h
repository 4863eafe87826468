#pragma once

#include <boost/describe/enum.hpp>

namespace ham {

// What a rewarded ad is watched for. The names are the placements in ad reports and in saved keys.
BOOST_DEFINE_ENUM_CLASS(AdType, None, FreeUpgrade, FreeChest, DoubleRV, ResearchReduceTime,
                        DoubleMission, DoubleSign, Offline, MachineUp, TruckUp, ForkliftUp, FlyCoin,
                        CompleteOrder)

}  // namespace ham
