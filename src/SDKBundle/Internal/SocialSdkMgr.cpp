/*
 * Starts the social service and passes events to it, keeping those that come too early in two
 * lists, one for bare names and one for names with parameters. The service answers a start through
 * InitCallback, which sends the kept events if it succeeded. A second callback stops game time
 * while the game is hidden.
 */
#include "SDKBundle/Internal/SocialSdkMgr.h"

#include "SDKBundle/Internal/QJLog.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace ham {
namespace {

SocialService& Social() {
    return *Services::Current().social;
}

void OnHideGame(bool gameShown) {
    Time::SetScale(gameShown ? 1 : 0);
}

}  // namespace

void SocialSdkMgr::Init() {
    if (Social().IsInitialized()) {
        Social().ActivateApp();
    } else {
        Social().Initialize([this] { InitCallback(); }, OnHideGame);
    }
}

void SocialSdkMgr::InitCallback() {
    // Set before the outcome is checked, so it is true after a failed start as well. Events then
    // go on being stored, because LogSocialEvent asks the service itself.
    m_isInit = true;
    if (!Social().IsInitialized()) {
        Log::Error("The social SDK failed to initialise");
        return;
    }
    Social().ActivateApp();
    TrackStoredEvent();
    QJLog::Log(QJLog::kStartUpTag, "Social SDK started");
}

void SocialSdkMgr::LogSocialEvent(const std::string& name, const EventParams& params) {
    if (Social().IsInitialized()) {
        Social().AppEvent(name, params);
    } else if (params.empty()) {
        m_storedEvent.push_back(name);
    } else {
        m_storedComplexEvent.emplace_back(name, params);
    }
}

void SocialSdkMgr::LogSocialEvent(const std::string& name, const std::string& key,
                                  const std::string& value) {
    LogSocialEvent(name, key.empty() || value.empty() ? EventParams{} : EventParams{{key, value}});
}

void SocialSdkMgr::TrackStoredEvent() {
    // Each list is emptied before its events are sent, so none is sent twice and an event logged
    // during the loop cannot disturb it. Bare names go first, even when an event with parameters
    // was logged earlier.
    for (const std::string& name : std::exchange(m_storedEvent, {})) Social().AppEvent(name, {});
    for (const auto& [name, params] : std::exchange(m_storedComplexEvent, {})) {
        Social().AppEvent(name, params);
    }
}

}  // namespace ham
