#include "SDKBundle/Internal/SDKBundleSettings.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/scene/Resources.h"

namespace ham {

BOOST_DESCRIBE_STRUCT(SDKBundleSettings, (),
                      (enableFPS, enableOpenIntervalTime, firstOpenInterstitialIntervalTime,
                       OpenInterstitialIntervalTime, interstitialIntervalTime, enableBanner,
                       androidRewardAdUnitID, androidInterstitialAdUnitID, androidBannerAdUnitID,
                       socialAppId, attributionAPIkey, attributionSecretkey))

std::optional<SDKBundleSettings> SDKBundleSettings::Load() {
    using Fields =
        boost::describe::describe_members<SDKBundleSettings, boost::describe::mod_public>;

    const Value asset = Resources::Instance().LoadData("SDKBundle/Settings");
    if (!asset) return std::nullopt;
    try {
        SDKBundleSettings settings;
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { asset.Read(field.name, settings.*field.pointer); });
        asset.RejectUnreadKeys();
        return settings;
    } catch (const TemplateError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace ham
