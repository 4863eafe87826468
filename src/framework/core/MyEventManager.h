#pragma once

#include <string>

#include "SDKBundle/Internal/SDKBundle.h"
#include "engine/core/App.h"
#include "engine/core/Text.h"

namespace ham {

/// The game's one way to report an analytics event.
class MyEventManager : public Singleton<MyEventManager> {
public:
    /// The values are numbers, texts or enums: `TrackCustomEvent("WorldUnlock", worldID)`.
    template <class... Values>
    void TrackCustomEvent(const std::string& eventName, const Values&... values) {
        SDKBundle::TrackCustomEvent(eventName, EventValues{ToText(values)...});
    }

    void TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties) {
        SDKBundle::TrackCustomEvent(eventName, eventProperties);
    }
};

}  // namespace ham
