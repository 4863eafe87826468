#pragma once

#include "SDKBundle/Internal/QJLog.h"
#include "engine/scene/Component.h"

namespace ham {

/// The root of the publisher's bundle, at the top of the start scene beside the game's own. When
/// it cannot start, the game goes on without ads.
class QJSDKBundleBehaviour : public Component {
private:
    void Read(const Value& settings) override;
    void OnCreate() override;
    void OnAppEvent(AppEvent event) override;

    QJLogLevel m_logLevel = QJLogLevel::DEBUG;
};

}  // namespace ham
