/*
 * Passes game events and ad revenue on to the attribution service. Init connects to the paid
 * signals of AdsHandler's three formats, and from then on each payment goes through
 * HandleAdPaidEvent.
 */
#include "SDKBundle/Internal/AttributionSdkMgr.h"

#include "SDKBundle/Internal/AdsHandler.h"
#include "SDKBundle/Internal/SDKBundle.h"
#include "engine/services/Services.h"

namespace ham {
namespace {

constexpr float kMicrosPerUnit = 1'000'000;

}  // namespace

void AttributionSdkMgr::Init() {
    Services::Current().attribution->Initialize({SDKBundle::GetAttributionAPIKey(),
                                                 SDKBundle::GetAttributionSecretkey(),
                                                 SDKBundle::GetSocialAppID()});

    AdsHandler& ads = AdsHandler::Instance();
    // The three signals share one type, so one handler serves them all; it gets the paying ad as
    // an argument and needs no knowledge of the format.
    for (auto* paid : {&ads.OnRVPaidEvent, &ads.OnInterPaidEvent, &ads.OnBannerPaidEvent}) {
        paid->Add(this, &AttributionSdkMgr::HandleAdPaidEvent);
    }
}

void AttributionSdkMgr::LogEvent(const std::string& eventStr, const EventParams& args) {
    Services::Current().attribution->Event(eventStr, args);
}

void AttributionSdkMgr::HandleAdPaidEvent(const AdValue& value, const Ad& ad) {
    const Services& services = Services::Current();
    services.attribution->Revenue({
        .platform = services.ads->Name(),
        .currencyCode = value.currencyCode,
        .revenue = static_cast<float>(value.micros) / kMicrosPerUnit,
        .network = ad.NetworkName(),
    });
}

}  // namespace ham
