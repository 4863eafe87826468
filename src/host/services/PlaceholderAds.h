#pragma once

#include "engine/core/Scope.h"
#include "engine/services/AdService.h"

namespace ham {

/// Shows a card in place of each full-screen ad, so that every reward can be earned on a desktop.
/// The card takes all input and holds game time. There are no banners.
class PlaceholderAds final : public AdService {
public:
    std::string Name() const override;
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId) override;

private:
    Scope m_scope;
};

}  // namespace ham
