#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/App.h"

namespace ham::Random {
namespace {

struct Source : Singleton<Source> {
    std::mt19937 bits{App::Current().Config().randomSeed.value_or(std::random_device{}())};
};

}  // namespace

// The standard distributions differ between libraries, and a seed must replay on any of them.
int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((Source::Instance().bits() * span) >> 32));
}

float Range(float min, float max) {
    const double share = static_cast<double>(Source::Instance().bits()) / std::mt19937::max();
    return std::lerp(min, max, static_cast<float>(share));
}

}  // namespace ham::Random
