#pragma once

#include <optional>
#include <string>

#include "engine/services/AdService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/Device.h"

namespace ham {

/// What becomes of a full-screen ad that is asked to show. A silent one says nothing, not even that
/// it has opened, until the script's ending changes; then it ends as that says.
enum class AdEnding { RewardThenClose, CloseThenReward, ClosedEarly, FailsToShow, Silent };

/// How the fake services behave. As it stands, ads load and are watched to their end.
struct ServiceScript {
    /// Makes the ad service of each start, in place of the scripted one.
    std::function<std::shared_ptr<AdService>()> ads;
    /// Whether there are ads to be had.
    bool fill = true;
    AdEnding ending = AdEnding::RewardThenClose;
    /// How long an ad stays on screen, and how far apart its reward and its closing come.
    float adSeconds = 0.1f;
    float endingGap = 0;
    AdValue adValue{0, "USD"};

    ConsentStatus storedConsent = ConsentStatus::NotRequired;
    ConsentStatus updatedConsent = ConsentStatus::NotRequired;
    std::optional<std::string> consentUpdateError;
    std::optional<std::string> consentFormError;
    float consentFormSeconds = 2;

    bool socialStarts = true;

    SystemLanguage language = SystemLanguage::English;
    std::string operatingSystem = "Android OS 13 / API-33 (test)";
};

}  // namespace ham
