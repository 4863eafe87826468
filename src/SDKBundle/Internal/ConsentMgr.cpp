/*
 * Settles the player's consent and then starts the ads through AdManager. Init leads through an
 * update of the consent status and, if needed, a form to OnConsentComplete; before the start day
 * the consent steps are skipped.
 */
#include "SDKBundle/Internal/ConsentMgr.h"

#include "SDKBundle/Internal/AdManager.h"
#include "SDKBundle/Internal/QJLog.h"
#include "engine/core/Clock.h"
#include "engine/services/ConsentService.h"
#include "engine/services/Services.h"

namespace ham {
namespace {

/// The day from which consent must be asked for.
constexpr std::chrono::sys_days kConsentStart = std::chrono::year{2024} / 1 / 14;

ConsentService& Consent() {
    return *Services::Current().consent;
}

bool IsShowTime() {
    // The start day counts from its midnight in UTC, that moment included, whatever the player's
    // time zone.
    return Clock::Current().UtcNow() >= kConsentStart;
}

}  // namespace

bool ConsentMgr::CanRequestAds() {
    const ConsentStatus status = Consent().Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void ConsentMgr::Init() {
    // A status that already allows ads starts them without waiting for the update, which is still
    // made. When that finishes, its own call to InitializeMobileAds does nothing.
    if (CanRequestAds()) InitializeMobileAds();
    InitializeMobileAdsConsent();
}

void ConsentMgr::InitializeMobileAdsConsent() {
    if (IsShowTime()) {
        GatherConsent();
    } else {
        Log::Info("Not Time Show Ads gathering consent.");
        InitializeMobileAds();
    }
}

void ConsentMgr::GatherConsent() {
    Log::Info("Ads gathering consent.");
    Consent().Update(/*underAgeOfConsent=*/false,
                     std::bind_front(&ConsentMgr::OnConsentInfoUpdated, this));
}

void ConsentMgr::OnConsentInfoUpdated(const std::optional<std::string>& updateError) {
    // After an error, or when the status already allows ads, there is no form to show, so the flow
    // ends here.
    if (updateError || CanRequestAds()) {
        OnConsentComplete(updateError);
    } else {
        Consent().ShowFormIfRequired(std::bind_front(&ConsentMgr::OnConsentComplete, this));
    }
}

void ConsentMgr::OnConsentComplete(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: {}", *error);
    } else {
        Log::Info("Ads consent updated: {}", ToText(Consent().Status()));
    }
    InitializeMobileAds();
}

void ConsentMgr::InitializeMobileAds() {
    // The flag is raised before AdManager starts, so a second call returns even if it comes during
    // that start.
    if (std::exchange(m_isInitialized, true)) return;
    Tarnwick::AdManager::Instance().Init();
    QJLog::Log(QJLog::kStartUpTag, "Initializing Ads");
}

}  // namespace ham
