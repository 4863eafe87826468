#pragma once

#include <memory>

#include "engine/core/App.h"

namespace ham {

class AdService;
class AnalyticsService;
class AttributionService;
class AudioService;
class ConsentService;
class Device;
class PluginBridge;
class SocialService;

/// All that a run asks of the device and of outside SDKs; whoever makes the App fills in every one.
/// A service that calls back does so on the main thread and in a later frame, never inside the
/// call.
struct Services {
    static Services& Current() { return *App::Current().Config().services; }

    std::shared_ptr<AudioService> audio;
    std::shared_ptr<Device> device;
    std::shared_ptr<PluginBridge> plugins;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialService> social;
};

}  // namespace ham
