#pragma once

#include <optional>
#include <string>

#include "engine/core/App.h"

namespace ham {

/// Asks for the player's consent to advertising, and starts the ads exactly once, whatever comes
/// of it.
class ConsentMgr : public Singleton<ConsentMgr> {
public:
    void Init();
    static bool CanRequestAds();

private:
    void InitializeMobileAdsConsent();
    void GatherConsent();
    void OnConsentInfoUpdated(const std::optional<std::string>& updateError);
    void OnConsentComplete(const std::optional<std::string>& error);
    void InitializeMobileAds();

    bool m_isInitialized = false;
};

}  // namespace ham
