#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace ham {

/// The numbers are saved, so they must stay.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };
BOOST_DESCRIBE_ENUM(HapticPreset, LightImpact, MediumImpact, HeavyImpact)

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    /// On a phone the API level follows the first dash: "Android OS 13 / API-33 (build)".
    virtual std::string OperatingSystem() const = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;
};

}  // namespace ham
