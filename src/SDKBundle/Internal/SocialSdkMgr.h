#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/services/Reporting.h"

namespace ham {

/// Starts the social service, and holds its events back until it is ready.
class SocialSdkMgr : public Singleton<SocialSdkMgr> {
public:
    /// Starts the service, or tells one that runs that the app is in use again.
    void Init();
    /// Whether a start has been answered, well or badly.
    bool IsInit() const { return m_isInit; }

    void LogSocialEvent(const std::string& name, const EventParams& params = {});
    /// With one parameter, or with none when its name or its value is empty.
    void LogSocialEvent(const std::string& name, const std::string& key, const std::string& value);

private:
    void InitCallback();
    void TrackStoredEvent();

    bool m_isInit = false;
    std::vector<std::string> m_storedEvent;
    std::vector<std::pair<std::string, EventParams>> m_storedComplexEvent;
};

}  // namespace ham
