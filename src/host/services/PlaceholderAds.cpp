/*
 * Stands in for an ad network. Every Load yields a Card, which can be shown once: its routine puts
 * up a scene template, stops game time, waits for a click and puts everything back. A rewarded
 * card counts down first and emits earned at the end. Listeners hear opened, paid, perhaps earned,
 * then closed, or failedToShow alone.
 */
#include "host/services/PlaceholderAds.h"

#include "engine/core/Time.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ham {
namespace {

constexpr const char* kName = "Placeholder";
constexpr const char* kCardTemplate = "Host/AdCard";
constexpr float kWatchSeconds = 3;

class Card final : public FullScreenAd, public Tracked, public std::enable_shared_from_this<Card> {
public:
    explicit Card(bool rewarded) : m_rewarded(rewarded) {}

    std::string NetworkName() const override { return kName; }
    bool CanShow() const override { return !m_used; }
    void Show() override {
        m_used = true;
        // The routine keeps its parameter for as long as it runs, so the card lives on even if the
        // caller lets go of it. This needs a card that a shared_ptr owns, as Load makes it.
        StartRoutine(m_scope, Play(shared_from_this()));
    }

private:
    Routine Play(std::shared_ptr<Card> /*keptAlive*/) {
        co_await NextFrame();
        m_node = Scene::Instance().Instantiate(kCardTemplate);
        // Leaves before game time is touched, so there is nothing to restore.
        if (!m_node) {
            failedToShow.Emit("The placeholder card is missing");
            co_return;
        }
        for (Button* button : m_node->GetAllBelow<Button>()) {
            // Every button on the card dismisses it, whichever part it belongs to.
            button->Clicked().Add(this, [this] { m_dismissed = true; });
        }
        // Remembered because the game may not have been running at speed 1.
        const float gameSpeed = Time::Scale();
        Time::SetScale(0);
        opened.Emit();
        paid.Emit({0, "USD"});

        if (m_rewarded) {
            co_await CountDown();
        } else {
            Part("Continue")->SetActive(true);
        }
        // A card dismissed during the countdown passes straight through.
        co_await Until([this] { return m_dismissed; });

        m_node->Destroy();
        // Restored before closed is emitted, so that listeners find the game at its former speed.
        Time::SetScale(gameSpeed);
        closed.Emit();
    }

    Routine CountDown() {
        Part("Countdown")->SetActive(true);
        // Counts real time, as game time stands still. With 1.5 of 3 seconds left the bar is half
        // full and the text says 2.
        for (float left = kWatchSeconds; left > 0; left -= Time::RealDelta()) {
            Part("Countdown/imgFill")->Get<Image>()->SetFillAmount(1 - left / kWatchSeconds);
            Part("Countdown/Text")
                ->Get<Label>()
                ->SetText(fmt::format("Reward in {}", std::ceil(left)));
            co_await NextFrame();
            // Leaving early skips earned, so a card dismissed before the end gives no reward.
            if (m_dismissed) co_return;
        }
        Part("Countdown")->SetActive(false);
        Part("Collect")->SetActive(true);
        earned.Emit();
    }

    Node* Part(std::string_view path) const { return m_node->Find("Card")->Find(path); }

    bool m_rewarded;
    bool m_used = false;
    bool m_dismissed = false;
    Node* m_node = nullptr;
    Scope m_scope;
};

class NoBanner final : public BannerAd {
    std::string NetworkName() const override { return kName; }
    float Height() const override { return 0; }
    void SetVisible(bool) override {}
    void Load() override {
        // Always reports failure, which matches the height of 0.
        After(m_scope, 0, [this] { failedToLoad.Emit("The desktop has no banners"); });
    }

    Scope m_scope;
};

}  // namespace

std::string PlaceholderAds::Name() const {
    return kName;
}

void PlaceholderAds::Initialize(std::function<void()> done) {
    After(m_scope, 0, std::move(done));
}

void PlaceholderAds::Load(AdFormat format, const std::string& /*unitId*/, LoadCallback done) {
    const bool rewarded = format == AdFormat::RewardedVideo;
    // Formats other than RewardedVideo get a card that can be dismissed at once. The empty string
    // goes where an error text would.
    After(m_scope, 0, [rewarded, done] { done(std::make_shared<Card>(rewarded), ""); });
}

std::shared_ptr<BannerAd> PlaceholderAds::CreateBanner(const std::string& /*unitId*/) {
    return std::make_shared<NoBanner>();
}

}  // namespace ham
