/*
 * Formats amounts, draws random numbers, animates nodes and does small pieces of geometry.
 * FigureOf decides how an amount is abbreviated, and both ACNum and PriceAsShown go through it, so
 * the price charged follows the text shown. The animations are coroutines started on the target's
 * Life, and a Settle inside each restores the node when the coroutine ends or is destroyed.
 */
#include "framework/core/ToolMgr.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/motion/Tween.h"
#include "engine/services/PluginBridge.h"
#include "engine/services/Services.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/CoDelegator.h"
#include "framework/data/WorldRecords.h"

namespace ham::ToolMgr {
namespace {

constexpr float kMaxMul = 1.2f;
constexpr float kBackMul = 0.8f;
constexpr float kShakeStep = 0.02f;
constexpr float kShakeReach = 0.05f;

/// Puts a node back when an animation ends, however it ends, so that a pooled object does not
/// start its next life shrunk or off its place.
struct Settle {
    ~Settle() {
        if (node) (node.Get()->*set)(rest);
    }

    Handle<Node> node;
    void (Node::*set)(Vec3);
    Vec3 rest;
};

// The inner block destroys the Settle before the action runs, so the action finds the node at
// rest. A pop that is cut short skips the action.
Routine Pop(Node* target, Vec3 rest, float over, float under, float scaleTime,
            std::function<void()> action) {
    {
        const Settle settle{target, &Node::SetLocalScale, rest};
        co_await Tween::Scale(target, rest * over, scaleTime);
        co_await Tween::Scale(target, rest * under, scaleTime);
        co_await Tween::Scale(target, rest, scaleTime);
    }
    if (action) action();
}

Routine Shake(Node* target, float shakeTime) {
    const Settle settle{target, &Node::SetLocalPosition, target->LocalPosition()};
    for (float elapsed = 0; elapsed < shakeTime; elapsed += kShakeStep) {
        // Each offset is taken from the rest position, not from the last one, so the steps do not
        // add up and the node stays within kShakeReach on x and z.
        target->SetLocalPosition(settle.rest + Vec3{Random::Range(-kShakeReach, kShakeReach), 0,
                                                    Random::Range(-kShakeReach, kShakeReach)});
        co_await Seconds(kShakeStep);
    }
}

/// What ACNum prints for an amount, without the suffix, and the divisions by 1000 behind it.
struct Figure {
    std::string number;
    int units = 0;
};

Figure FigureOf(double num, bool getFloat, int unitCount) {
    const double limit = std::pow(10.0, unitCount);
    // Infinity must leave here, since no division would bring it under the limit. Negative amounts
    // are under the limit too, so they are not abbreviated.
    if (num < limit || !std::isfinite(num)) return {NumberText(num, getFloat ? "#0.0" : "#0")};

    int units = 0;
    // With three digits, 1234567 is divided twice, giving 1.234567 and 2 units, printed as 1.23.
    for (; num >= limit; ++units) num /= 1000;
    return {NumberText(num, "##.##"), units};
}

}  // namespace

std::string ACNum(double num, bool getFloat, int unitCount) {
    const auto [number, units] = FigureOf(num, getFloat, unitCount);
    return number + GetUnit(units);
}

// For 2300.00004 the figure is 2.3 with 1 unit: 230 hundredths of 10 coins each make 2300. Where
// the figure rounds up, as from 1236 to 1.24K, the smaller cost is kept.
double PriceAsShown(double cost) {
    const auto [number, units] = FigureOf(cost, false, kAmountDigits);
    const std::optional<double> shown = ParseNumber<double>(number);
    if (!shown) return cost;
    if (units == 0) return std::min(cost, *shown);
    // Counted in hundredths of the unit, which are whole coins, so that the figure is exact.
    return std::min(cost, std::round(*shown * 100) * (std::pow(1000.0, units) / 100));
}

std::string GetUnit(int units) {
    // Zero units is an ordinary small amount and returns here, because GetRef would log the key -1
    // as an error.
    if (units <= 0 || units >= std::ssize(RefUnits::cacheMap())) return "";
    const RefUnits* row = RefUnits::GetRef(units - 1);
    return row ? row->Part : "";
}

int RangeWithMax(int min, int max) {
    // The engine's integer range leaves out its upper end, so 1 to 3 is asked for as 1 to 4. `max`
    // must be below the largest int.
    return Random::Range(min, max + 1);
}

int Lerp(int a, int b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    // The difference is taken in 64 bits, since b - a may not fit an int. From 10 to 0 at 0.25 the
    // step is -2.5, cut to -2, which gives 8.
    return static_cast<int>(a + static_cast<int64_t>(static_cast<float>(int64_t{b} - a) * t));
}

Color HexToColor(std::string_view hex) {
    const std::optional<Color> color = Color::FromHex(hex);
    if (!color) Log::Error("Hex {} To Color Failed!", hex);
    return color.value_or(kWhite);
}

void DelayCallBack(std::function<void()> callBack, float delayTime) {
    if (callBack) After(CoDelegator::Instance().GetNode()->Life(), delayTime, std::move(callBack));
}

RoutineHandle ActiveAnim(Node* target, float scaleTime, std::function<void()> action) {
    const Vec3 rest = target->LocalScale();
    // The rest scale has to be read before this line hides the node, or the pop would settle at
    // zero.
    target->SetLocalScale(Vec3{0});
    return StartRoutine(target->Life(),
                        Pop(target, rest, kMaxMul, kBackMul, scaleTime, std::move(action)));
}

RoutineHandle LocalActiveAnim(Node* target, Vec3 startScale, float scaleTime,
                              std::function<void()> action, float mul) {
    // The default 1.2 swells to 1.2 times the start scale, then shrinks to about 0.83 times. `mul`
    // must not be zero.
    return StartRoutine(target->Life(),
                        Pop(target, startScale, mul, 1 / mul, scaleTime, std::move(action)));
}

RoutineHandle PlayShake(Node* target, float shakeTime) {
    return StartRoutine(target->Life(), Shake(target, shakeTime));
}

Vec3 GetRotPos(Vec3 pos, Vec3 centerPos, float angle, bool yAxis) {
    const float cos = std::cos(glm::radians(angle));
    const float sin = std::sin(glm::radians(angle));
    const int other = yAxis ? 2 : 1;
    const Vec3 offset = pos - centerPos;

    Vec3 turned = centerPos;
    // An offset of (1, 0) turned by 90 degrees becomes (0, 1), so a positive angle goes from +x
    // towards the other axis.
    turned.x += offset.x * cos - offset[other] * sin;
    turned[other] += offset[other] * cos + offset.x * sin;
    return turned;
}

float SinedAngleBetween(Vec3 a, Vec3 b, Vec3 n) {
    const float angle = AngleBetween(a, b) * (glm::dot(n, glm::cross(a, b)) < 0 ? -1.0f : 1.0f);
    // A quarter turn against `n` is -90 and becomes 270. Equal directions give 0, which becomes
    // 360.
    return angle <= 0 ? angle + 360 : angle;
}

bool IsPointerOverUI() {
    return UiEvents::IsPointerOverUi();
}

void ShowRate() {
    Services::Current().plugins->CallStatic("com.aar.rate.RateUtils", "ShowRate");
    Log::Info("Show Rate");
}

}  // namespace ham::ToolMgr
