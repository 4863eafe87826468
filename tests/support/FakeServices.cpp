/*
 * Fakes for the audio, device, plugin, ad, consent, analytics, attribution and social services.
 * They share one FakeServices owner: they read its script to decide how to answer and append a
 * line to its `calls` for most requests. Requests with a callback are answered through Later(), so
 * the game goes through its waiting states as it would with real services. Connect() builds a new
 * set for each start, while script and record stay with the owner, and Calls() searches that
 * record.
 */
#include "support/FakeServices.h"

#include "engine/core/Text.h"
#include "engine/motion/Routine.h"
#include "engine/services/AudioService.h"
#include "engine/services/PluginBridge.h"

namespace ham {
namespace {

/// What every fake has: the script, the record, and a way to answer later.
template <class Interface>
class Fake : public Interface {
public:
    explicit Fake(FakeServices& owner) : m_owner(owner) {}

protected:
    // A reference to the owner's script, not a copy, so a change made by a test counts from the
    // next read on.
    const ServiceScript& Script() const { return m_owner.script; }
    void Record(std::string call) { m_owner.calls.push_back(std::move(call)); }
    void Later(std::function<void()> answer, float seconds = 0) {
        After(m_scope, seconds, std::move(answer));
    }

    FakeServices& m_owner;
    Scope m_scope;
};

std::string Describe(std::string name, const EventParams& params) {
    // Adds each pair as " key=value": the name "level" with a parameter n of 3 becomes "level
    // n=3".
    for (const auto& [key, value] : params) name += fmt::format(" {}={}", key, value);
    return name;
}

struct FakeAudio final : Fake<AudioService> {
    using Fake::Fake;

    /// A sample of silence for each byte.
    std::vector<float> Decode(const std::string& wav) override {
        return std::vector<float>(wav.size());
    }
    void Play(Source, std::shared_ptr<const AudioClip> clip, float, bool loop) override {
        Record((loop ? "audio loop " : "audio play ") + clip->path);
    }
    void SetVolume(Source, float volume) override { Record("audio volume " + ToText(volume)); }
    void Stop(Source) override { Record("audio stop"); }
};

struct FakeDevice final : Fake<Device> {
    using Fake::Fake;

    SystemLanguage Language() const override { return Script().language; }
    std::string OperatingSystem() const override { return Script().operatingSystem; }
    void PlayHaptic(HapticPreset preset) override { Record("haptic " + ToText(preset)); }
};

struct FakePlugins final : Fake<PluginBridge> {
    using Fake::Fake;

    void CallStatic(std::string_view className, std::string_view method) override {
        Record(fmt::format("plugin {}.{}", className, method));
    }
};

// One loaded full-screen ad, good for a single Show(). Play() acts out the scripted ending by
// emitting the signals that the game listens to.
class FakeAd final : public Fake<FullScreenAd>, public std::enable_shared_from_this<FakeAd> {
public:
    FakeAd(FakeServices& owner, AdFormat format) : Fake(owner), m_format(format) {}

    std::string NetworkName() const override { return "FakeNetwork"; }
    bool CanShow() const override { return !m_used; }
    void Show() override {
        // Set before the outcome is known, so an ad that fails to show is used up as well.
        m_used = true;
        Record("ads show " + ToText(m_format));
        // The routine gets a shared pointer to the ad, which keeps it alive if the game lets go of
        // it during the show, and a copy of the script, so later changes do not alter a show under
        // way.
        StartRoutine(m_scope, Play(shared_from_this(), Script()));
    }

private:
    Routine Play(std::shared_ptr<FakeAd> /*keptAlive*/, ServiceScript script) {
        co_await NextFrame();
        // A silent ad emits nothing until the test picks another ending; the script is then copied
        // afresh, so that its new values apply to the rest of the show.
        if (script.ending == AdEnding::Silent) {
            co_await Until([this] { return Script().ending != AdEnding::Silent; });
            script = Script();
        }
        // This ending comes without `opened`, `paid` or `closed`; a listener hears of the failure
        // alone.
        if (script.ending == AdEnding::FailsToShow) {
            failedToShow.Emit("Cannot show");
            co_return;
        }
        opened.Emit();
        paid.Emit(script.adValue);
        co_await RealSeconds(script.adSeconds);

        const bool rewards = m_format == AdFormat::RewardedVideo;
        const bool rewardFirst = script.ending == AdEnding::RewardThenClose;
        // Formats without a reward end here whatever the ending says, and a rewarded video closed
        // early never emits `earned`.
        if (!rewards || script.ending == AdEnding::ClosedEarly) {
            closed.Emit();
            co_return;
        }
        (rewardFirst ? earned : closed).Emit();
        // The gap between the two closing signals. RewardThenClose gives `earned`, the gap,
        // `closed`; the other endings that get this far give `closed`, the gap, `earned`, so the
        // game has to cope with a reward that follows the closing.
        co_await RealSeconds(script.endingGap);
        (rewardFirst ? closed : earned).Emit();
    }

    AdFormat m_format;
    bool m_used = false;
};

struct FakeBanner final : Fake<BannerAd> {
    using Fake::Fake;

    std::string NetworkName() const override { return "FakeNetwork"; }
    float Height() const override { return 90; }
    void SetVisible(bool visible) override { Record(visible ? "banner show" : "banner hide"); }
    void Load() override {
        Record("ads load Banner");
        // The fill is read when the answer is due, not when the load was asked for.
        Later([this] { Script().fill ? loaded.Emit() : failedToLoad.Emit("No fill"); });
    }
};

struct FakeAds final : Fake<AdService> {
    using Fake::Fake;

    std::string Name() const override { return "FakeAds"; }
    void Initialize(std::function<void()> done) override {
        Record("ads init");
        Later(std::move(done));
    }
    void Load(AdFormat format, const std::string&, LoadCallback done) override {
        Record("ads load " + ToText(format));
        Later([this, format, done] {
            // A load without fill hands over a null ad and the reason; otherwise each load makes a
            // new ad, as a used one cannot be shown again.
            if (!Script().fill) return done(nullptr, "No fill");
            done(std::make_shared<FakeAd>(m_owner, format), "");
        });
    }
    std::shared_ptr<BannerAd> CreateBanner(const std::string&) override {
        return std::make_shared<FakeBanner>(m_owner);
    }
};

struct FakeConsent final : Fake<ConsentService> {
    using Fake::Fake;

    ConsentStatus Status() const override { return Script().storedConsent; }
    void Update(bool, Callback done) override {
        Record("consent update");
        Later([this, done] { Answer(done, Script().consentUpdateError, Script().updatedConsent); });
    }
    void ShowFormIfRequired(Callback done) override {
        Record("consent form");
        // The delay is taken from the script at the request, but the error is read when the form
        // answers, so a test can still change the outcome while the form is up.
        Later([this, done] { Answer(done, Script().consentFormError, ConsentStatus::Obtained); },
              Script().consentFormSeconds);
    }
    void Answer(const Callback& done, std::optional<std::string> error, ConsentStatus status) {
        // An error leaves the stored consent as it was. A success goes into the owner's script, so
        // the next start finds it through Status().
        if (!error) m_owner.script.storedConsent = status;
        done(error);
    }
};

struct FakeAnalytics final : Fake<AnalyticsService> {
    using Fake::Fake;

    void Initialize() override { Record("analytics init"); }
    void DesignEvent(const std::string& name) override { Record("design " + name); }
    void ProgressionEvent(Progression step, const std::string& level,
                          std::optional<int> score) override {
        // A missing score is written as 0 and cannot be told from a real 0 in the record.
        Record(fmt::format("progression {} {} {}", ToText(step), level, score.value_or(0)));
    }
    void BusinessEvent(const Purchase& purchase) override {
        Record(fmt::format("business {} {}", purchase.itemId, purchase.cartType));
    }
    void AdShown(AdFormat format, const std::string& network,
                 const std::string& placement) override {
        Record(fmt::format("shown {} {} {}", ToText(format), network, placement));
    }
    void WatchRevenue(const std::string& unitId, Ad&) override { Record("watch " + unitId); }
};

struct FakeAttribution final : Fake<AttributionService> {
    using Fake::Fake;

    void Initialize(const AttributionKeys& keys) override {
        Record(fmt::format("attribution init {}/{}", keys.apiKey, keys.secretKey));
    }
    void Event(const std::string& name, const EventParams& params) override {
        Record("attribution event " + Describe(name, params));
    }
    // Kept as whole records in a list of their own, so Calls() does not find them.
    void Revenue(const AdRevenue& record) override { m_owner.revenue.push_back(record); }
};

struct FakeSocial final : Fake<SocialService> {
    using Fake::Fake;

    void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) override {
        Record("social init");
        // Handed to the owner so that a test can call it; a new start replaces it.
        m_owner.showGame = std::move(gameShown);
        Later([this, done] {
            // `done` is called even when the script says the service does not start; the caller
            // has to ask IsInitialized() for the outcome.
            started = Script().socialStarts;
            done();
        });
    }
    bool IsInitialized() const override { return started; }
    void ActivateApp() override { Record("social activate"); }
    void AppEvent(const std::string& name, const EventParams& params) override {
        Record("social event " + Describe(name, params));
    }

    bool started = false;
};

}  // namespace

// A script with its own `ads` factory replaces the fake ad service; the factory is called again on
// each start.
std::shared_ptr<Services> FakeServices::Connect() {
    return std::make_shared<Services>(Services{
        .audio = std::make_shared<FakeAudio>(*this),
        .device = std::make_shared<FakeDevice>(*this),
        .plugins = std::make_shared<FakePlugins>(*this),
        .ads = script.ads ? script.ads() : std::make_shared<FakeAds>(*this),
        .consent = std::make_shared<FakeConsent>(*this),
        .analytics = std::make_shared<FakeAnalytics>(*this),
        .attribution = std::make_shared<FakeAttribution>(*this),
        .social = std::make_shared<FakeSocial>(*this),
    });
}

std::vector<std::string> FakeServices::Calls(std::string_view prefix) const {
    std::vector<std::string> matches;
    for (const std::string& call : calls) {
        // Returns what follows the prefix: "ads show " turns "ads show RewardedVideo" into
        // "RewardedVideo". The prefix need not end at a word, so "ads load" also matches the line
        // for the banner.
        if (call.starts_with(prefix)) matches.push_back(call.substr(prefix.size()));
    }
    return matches;
}

}  // namespace ham
