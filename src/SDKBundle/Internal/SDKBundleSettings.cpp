#include "SDKBundle/Internal/SDKBundleSettings.h"

#include <algorithm>
#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/scene/Resources.h"

namespace ham {

BOOST_DESCRIBE_STRUCT(SDKBundleSettings, (),
                      (enableFPS, enableOpenIntervalTime, firstOpenInterstitialIntervalTime,
                       OpenInterstitialIntervalTime, interstitialIntervalTime, enableBanner,
                       androidRewardAdUnitID, androidInterstitialAdUnitID, androidBannerAdUnitID,
                       socialAppId, attributionAPIkey, attributionSecretkey))

namespace {

constexpr std::string_view kFile = "SDKBundle/Settings.yaml";

/// The rest of the asset's fields. They are for other platforms or for services that take them
/// from their own configuration, so a file may hold them and nothing here reads them.
constexpr std::array<std::string_view, 13> kUnusedFields{"analyticsAndroidGameKey",
                                                         "analyticsAndroidSecretKey",
                                                         "analyticsIosGameKey",
                                                         "analyticsIosSecretKey",
                                                         "clientToken",
                                                         "disableVideo",
                                                         "enableIOSBanner",
                                                         "androidAdsAppID",
                                                         "iOSAdsAppID",
                                                         "iOSRewardAdUnitID",
                                                         "iOSInterstitialAdUnitID",
                                                         "iOSBannerAdUnitID",
                                                         "EditorIdfa"};

/// Takes the entry into its field. False when there is no such field.
bool ReadField(SDKBundleSettings& settings, const Value::Entry& entry, int line) {
    using Fields =
        boost::describe::describe_members<SDKBundleSettings, boost::describe::mod_public>;

    bool found = false;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        if (found || entry.key != field.name) return;
        found = true;
        using Type = std::remove_reference_t<decltype(settings.*field.pointer)>;
        // A key without a value leaves the default, as an absent one does.
        if (!entry.value) return;
        try {
            settings.*field.pointer = entry.value.As<Type>();
        } catch (const TemplateError&) {
            // The reason quotes the value, which may be a key or an id.
            Log::Warning("{}:{}: '{}' has a value of the wrong kind and keeps its default", kFile,
                         line, entry.key);
        }
    });
    return found || std::ranges::count(kUnusedFields, entry.key) > 0;
}

}  // namespace

std::optional<SDKBundleSettings> SDKBundleSettings::Load() {
    const std::optional<std::string> text = Resources::Instance().ReadAsset(kFile);
    if (!text) return std::nullopt;

    // Plain data: the template expander's `$` and `use` would change ids and keys.
    Value asset;
    try {
        asset = Value::Parse(*text, std::string(kFile));
    } catch (const TemplateError& error) {
        // The parser's reason may quote a piece of the file.
        Log::Warning("{}:{}: cannot be read", kFile, error.Line());
        return std::nullopt;
    }
    if (!asset.IsMap()) {
        Log::Warning("{} holds no map of settings", kFile);
        return std::nullopt;
    }

    SDKBundleSettings settings;
    for (const Value::Entry& entry : asset.Entries()) {
        const int line = asset.WhereKey(entry.key).line;
        if (!ReadField(settings, entry, line)) {
            Log::Warning("{}:{}: '{}' is no setting and is ignored", kFile, line, entry.key);
        }
    }
    return settings;
}

}  // namespace ham
