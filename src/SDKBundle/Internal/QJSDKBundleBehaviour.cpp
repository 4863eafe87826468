/*
 * Starts the bundle from its node in the scene and later tells analytics when the app resumes.
 * Creation first checks the node's place, the settings and whether a root already lives; a check
 * that fails returns before any service is started. After that come the minute counter, the log
 * level, analytics and consent, in that order.
 */
#include "SDKBundle/Internal/QJSDKBundleBehaviour.h"

#include "SDKBundle/Internal/AnalyticsManager.h"
#include "SDKBundle/Internal/ConsentMgr.h"
#include "SDKBundle/Internal/QJSDKTime.h"

namespace ham {
namespace {

struct LiveRoot : Singleton<LiveRoot> {
    Handle<QJSDKBundleBehaviour> root;
};

/// A scene file's own node, tagged "Scene", does not count as a parent.
bool IsTopLevel(const Node& node) {
    return node.Parent() == Scene::Instance().Root() || node.Parent()->Tag() == "Scene";
}

}  // namespace

HAM_COMPONENT(QJSDKBundleBehaviour);

void QJSDKBundleBehaviour::Read(const Value& settings) {
    settings.Read("logLevel", m_logLevel);
}

void QJSDKBundleBehaviour::OnCreate() {
    if (!IsTopLevel(*GetNode())) {
        Log::Error("QJSDKBundle prefab HAS to be at the ROOT level!");
        return;
    }
    const SDKBundleSettings* settings = SDKBundle::SDKSettings();
    if (!settings) {
        Log::Error("Can't find QJSDKBundle Settings file.");
        return;
    }
    // A second root destroys its own node and leaves the running one alone.
    if (LiveRoot::Instance().root) {
        GetNode()->Destroy();
        return;
    }
    LiveRoot::Instance().root = this;
    GetNode()->Add<QJSDKTime>();
    if (settings->enableFPS) Scene::Instance().Instantiate("SDKBundle/FPSOverlay", GetNode());

    // Comes before the first start-up line, since Log needs DEBUG and the filter stands at ERROR
    // until now.
    QJLog::Initialize(m_logLevel);
    QJLog::Log(QJLog::kStartUpTag, "Initializing Analytics");
    AnalyticsManager::Initialize();
    QJLog::Log(QJLog::kStartUpTag, "Initializing GDPR");
    ConsentMgr::Instance().Init();
    AnalyticsManager::InstantiateAnalyticsSdk();
}

void QJSDKBundleBehaviour::OnAppEvent(AppEvent event) {
    if (event == AppEvent::Resume) AnalyticsManager::OnApplicationResume();
}

}  // namespace ham
