#include "framework/core/Util.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/LocalAssetMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/LangProxy.h"

namespace ham::Util {

void LogMissingChild(const Node& root, std::string_view path, std::string_view kind) {
    Log::Error("{} has no {} at {}", root.FullPath(), kind, path);
}

Node* StandIn() {
    return Scene::Instance().CreateDetached("StandIn");
}

void SetText(Label* label, std::string_view key, std::vector<std::string> args) {
    if (label) AddMissingComponent<LangProxy>(label->GetNode())->Show(key, std::move(args));
}

void SetText(Label* label, DateTime date) {
    // Flooring to whole days drops the time of day, which year_month_day cannot hold.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    SetTextFormat(label, "{0}-{1}-{2}", int{day.year()}, unsigned{day.month()},
                  unsigned{day.day()});
}

void SetSprite(Image* image, const std::string& spriteName, const std::string& atlasName,
               bool setNative) {
    if (!image) return;
    const Sprite* sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
    if (!sprite) Log::Error("Sprite is null {}/{}", atlasName, spriteName);
    image->SetSprite(sprite);
    if (setNative) image->SetNativeSize();
}

void SetExtensionActive(Node* node, bool value) {
    constexpr float kPopPhase = 0.2f;
    if (node->IsActive() == value) return;
    node->SetActive(value);
    // The pop settles at a scale of 1, not at the node's present one, and takes 0.6 seconds in its
    // three phases.
    if (value) ToolMgr::LocalActiveAnim(node, Vec3{1}, kPopPhase);
}

}  // namespace ham::Util
