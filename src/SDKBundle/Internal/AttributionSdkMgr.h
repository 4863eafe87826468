#pragma once

#include <string>

#include "engine/core/App.h"
#include "engine/services/Reporting.h"

namespace ham {

/// Starts the attribution service, and reports every paid ad impression to it.
class AttributionSdkMgr : public Singleton<AttributionSdkMgr> {
public:
    void Init();
    void LogEvent(const std::string& eventStr, const EventParams& args = {});

private:
    void HandleAdPaidEvent(const AdValue& value, const Ad& ad);
};

}  // namespace ham
