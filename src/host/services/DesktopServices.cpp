/*
 * Puts together the services of a desktop run. Sound and ads have files of their own; the device,
 * plug-ins, consent, analytics, attribution and social services are the small classes here, which
 * mostly write to the log. Where a caller waits for an answer, it goes through After with a delay
 * of 0 and a Scope that the service owns, not straight out of the call.
 */
#include "host/services/DesktopServices.h"

#include <SDL.h>

#include "engine/core/Text.h"
#include "engine/motion/Routine.h"
#include "engine/services/ConsentService.h"
#include "engine/services/Device.h"
#include "engine/services/PluginBridge.h"
#include "engine/services/Reporting.h"
#include "engine/services/Services.h"
#include "host/services/CrashCatcher.h"
#include "host/services/PlaceholderAds.h"
#include "host/services/SdlAudio.h"

namespace ham {
namespace {

// Picks the first entry whose code equals the locale's language, which must not be null. The
// country matters for Chinese alone: "zh" with "TW" gives ChineseTraditional, "zh" with "CN" or no
// country gives Chinese, and "pt" with "BR" gives plain Portuguese. A code outside the table gives
// Unknown.
SystemLanguage LanguageOf(const SDL_Locale& locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kByCode[]{
        {"de", German},     {"en", English}, {"es", Spanish},  {"fr", French},
        {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
        {"pt", Portuguese}, {"ru", Russian}, {"th", Thai},     {"tr", Turkish},
        {"vi", Vietnamese}, {"zh", Chinese},
    };
    // SDL leaves the country null when the locale names none.
    const std::string_view country = locale.country ? locale.country : "";
    for (const auto& [code, language] : kByCode) {
        if (code != locale.language) continue;
        const bool traditional = language == Chinese && (country == "TW" || country == "HK");
        return traditional ? ChineseTraditional : language;
    }
    return Unknown;
}

class DesktopDevice final : public Device {
    SystemLanguage Language() const override {
        // SDL returns one block, ordered by preference and ended by an entry with a null language,
        // so a single SDL_free releases it all. Only the first entry counts: if that language is
        // not in the table, the second is not tried.
        const std::unique_ptr<SDL_Locale, void (*)(void*)> first{SDL_GetPreferredLocales(),
                                                                 SDL_free};
        return first && first->language ? LanguageOf(*first) : SystemLanguage::Unknown;
    }
    std::string OperatingSystem() const override { return SDL_GetPlatform(); }
    void PlayHaptic(HapticPreset preset) override { Log::Info("Haptics: {}", ToText(preset)); }
};

class DesktopPlugins final : public PluginBridge {
    void CallStatic(std::string_view className, std::string_view method) override {
        // Only the class name is compared, so whichever method is called on the crash plug-in
        // installs the catcher.
        if (className != CrashPlugin::kClass) {
            Log::Info("Plug-in: {}.{}", className, method);
            return;
        }
        // A repeated call destroys the old catcher before it makes the new one. The former
        // handlers are thus put back first, and the new catcher does not save its own handlers as
        // the former ones.
        m_crashCatcher.emplace([this](bool uncaughtException) {
            // This runs inside the signal handler, on the catcher's own stack and against its
            // alarm, so listeners must be quick. When no App is running nothing is emitted, and
            // the process still dies of its signal.
            if (!App::IsRunning()) return;
            called.Emit(uncaughtException ? CrashPlugin::kOnUncaughtException
                                          : CrashPlugin::kOnFatalSignal);
        });
        // Comes after the catcher is in place, so a listener that crashes at once is already
        // covered.
        After(m_scope, 0, [this] { called.Emit(CrashPlugin::kOnReady); });
    }

    std::optional<CrashCatcher> m_crashCatcher;
    Scope m_scope;
};

/// Placeholder ads collect nothing, so there is nothing to consent to.
class NoConsentNeeded final : public ConsentService {
    ConsentStatus Status() const override { return ConsentStatus::NotRequired; }
    // The flag makes no difference here: both calls end in the same answer, an empty optional.
    void Update(bool, Callback done) override { ShowFormIfRequired(std::move(done)); }
    void ShowFormIfRequired(Callback done) override {
        After(m_scope, 0, [done] { done(std::nullopt); });
    }

    Scope m_scope;
};

// Takes the line by value because it grows with each parameter: "Social", "level_up" and a
// parameter n of 3 give "Social: level_up n=3".
void LogEvent(std::string_view service, std::string line, const EventParams& params) {
    for (const auto& [key, value] : params) line += fmt::format(" {}={}", key, value);
    Log::Info("{}: {}", service, line);
}

class LoggedAnalytics final : public AnalyticsService, public Tracked {
    void Initialize() override { Log::Info("Analytics: events go to this log"); }
    void DesignEvent(const std::string& name) override { Log::Info("Analytics: {}", name); }
    void ProgressionEvent(Progression step, const std::string& level,
                          std::optional<int> score) override {
        // A missing score leaves its place empty, so that it can be told from a score of 0.
        Log::Info("Analytics: {} {} {}", ToText(step), level, score ? ToText(*score) : "");
    }
    void BusinessEvent(const Purchase& purchase) override {
        // The amount is in the currency's smallest unit, so a price of 4.99 is logged as 499
        // hundredths.
        Log::Info("Analytics: bought {} for {} hundredths of {}", purchase.itemId, purchase.amount,
                  purchase.currency);
    }
    void AdShown(AdFormat format, const std::string&, const std::string& placement) override {
        Log::Info("Analytics: showed {} at {}", ToText(format), placement);
    }
    void WatchRevenue(const std::string&, Ad& ad) override {
        // Registered under this object, though the handler captures nothing and only logs the
        // value it is given.
        ad.paid.Add(this, [](const AdValue& value) {
            // A million micros make one unit of the currency: 2500 micros are 0.0025.
            Log::Info("Analytics: an ad paid {} micros of {}", value.micros, value.currencyCode);
        });
    }
};

class LoggedAttribution final : public AttributionService {
    void Initialize(const AttributionKeys&) override {
        Log::Info("Attribution: events go to this log");
    }
    void Event(const std::string& name, const EventParams& params) override {
        LogEvent("Attribution", name, params);
    }
    void Revenue(const AdRevenue& record) override {
        Log::Info("Attribution: {} {} from {}", record.revenue, record.currencyCode,
                  record.network);
    }
};

class LoggedSocial final : public SocialService {
    // The second callback is never called. The flag is set before done runs, so code in done
    // already finds IsInitialized true.
    void Initialize(std::function<void()> done, std::function<void(bool)>) override {
        After(m_scope, 0, [this, done] {
            m_initialized = true;
            done();
        });
    }
    bool IsInitialized() const override { return m_initialized; }
    void ActivateApp() override { Log::Info("Social: app activated"); }
    void AppEvent(const std::string& name, const EventParams& params) override {
        LogEvent("Social", name, params);
    }

    bool m_initialized = false;
    Scope m_scope;
};

}  // namespace

// Each call makes a new set. Making it opens no sound device and installs no signal handler:
// SdlAudio waits for its first Play, and DesktopPlugins for a call to the crash plug-in.
std::shared_ptr<Services> MakeDesktopServices() {
    return std::make_shared<Services>(Services{
        .audio = std::make_shared<SdlAudio>(),
        .device = std::make_shared<DesktopDevice>(),
        .plugins = std::make_shared<DesktopPlugins>(),
        .ads = std::make_shared<PlaceholderAds>(),
        .consent = std::make_shared<NoConsentNeeded>(),
        .analytics = std::make_shared<LoggedAnalytics>(),
        .attribution = std::make_shared<LoggedAttribution>(),
        .social = std::make_shared<LoggedSocial>(),
    });
}

}  // namespace ham
