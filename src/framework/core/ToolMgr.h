#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Routine.h"

namespace ham {

class Node;

namespace ToolMgr {

/// How many digits an amount keeps before it is shown in thousands, millions and so on.
inline constexpr int kAmountDigits = 3;

/// An amount as the player reads it: "999", "1.23K". It stays under `unitCount` digits.
std::string ACNum(double num, bool getFloat = false, int unitCount = kAmountDigits);
/// The price to check and to charge for `cost`, which ACNum shows: the figure shown when that is
/// less than the cost ("7" for 7.315, "2.3K" for 2300.00004), so that a purse holding it pays.
double PriceAsShown(double cost);
/// The suffix for that many divisions by 1000; none beyond the units table.
std::string GetUnit(int units);

/// From `min` to `max`, both included.
int RangeWithMax(int min, int max);
/// Truncates towards `a`.
int Lerp(int a, int b, float t);
/// White when the text is no colour.
Color HexToColor(std::string_view hex);

/// Calls back after that much game time, whatever happens meanwhile. A delay that must end with a
/// window, a view or a pooled object is `After(scope, ...)`.
void DelayCallBack(std::function<void()> callBack, float delayTime);

// These three belong to the target's Life, and leave it at rest when they are cut short.

/// Pops up from nothing to the present scale, in three phases of `scaleTime`.
RoutineHandle ActiveAnim(Node* target, float scaleTime, std::function<void()> action = {});
/// Swells by `mul`, shrinks by it, and settles at `startScale`.
RoutineHandle LocalActiveAnim(Node* target, Vec3 startScale, float scaleTime,
                              std::function<void()> action = {}, float mul = 1.2f);
RoutineHandle PlayShake(Node* target, float shakeTime);

/// Turns `pos` about `centerPos` in the ground plane, or else in the x-y plane. The third
/// coordinate is the centre's.
Vec3 GetRotPos(Vec3 pos, Vec3 centerPos, float angle, bool yAxis);
/// From `a` to `b` about `n`, in (0, 360].
float SinedAngleBetween(Vec3 a, Vec3 b, Vec3 n);

bool IsPointerOverUI();
/// Hands over to the store's own rating prompt.
void ShowRate();

}  // namespace ToolMgr
}  // namespace ham
