#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Reporting.h"
#include "engine/services/Services.h"
#include "support/ServiceScript.h"

namespace ham {

/// Stands in for every service: follows a script, and keeps what it was asked, over all starts.
class FakeServices {
public:
    explicit FakeServices(ServiceScript initial) : script(std::move(initial)) {}

    /// A fresh set for one run, which must end before this object does.
    std::shared_ptr<Services> Connect();

    /// The rest of each call that begins with `prefix`.
    std::vector<std::string> Calls(std::string_view prefix) const;
    int Count(std::string_view prefix) const { return static_cast<int>(Calls(prefix).size()); }

    /// May be changed at any time.
    ServiceScript script;
    /// One line for each call, such as "haptic LightImpact", "plugin
    /// com.aar.rate.RateUtils.ShowRate", "audio play Sound/click", "design World_Upgrade:1:Price:2"
    /// or "ads show RewardedVideo".
    std::vector<std::string> calls;
    std::vector<AdRevenue> revenue;
    /// Plays the social service covering and uncovering the game.
    std::function<void(bool)> showGame;
};

}  // namespace ham
