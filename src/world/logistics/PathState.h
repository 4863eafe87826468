#pragma once

#include <boost/describe/enum.hpp>

namespace ham {

/// The stages of a carcass: on a stun station's hook line (`Start` to `Down`), in a truck (`Idle`),
/// through the processing hall (`ToPeel` to `OutMove`), or on the supply area's zip line
/// (`AuToMove`).
BOOST_DEFINE_ENUM_CLASS(PathState, Idle, Start, ToOutWait, ToDown, Down, ToPeel, Peel, OutPeel,
                        ToCut, Cut, OutCut, Out, OutDown, OutMove, AuToMove)

}  // namespace ham
