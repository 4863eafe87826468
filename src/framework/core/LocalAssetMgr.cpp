#include "framework/core/LocalAssetMgr.h"

#include "engine/scene/Resources.h"

namespace ham::LocalAssetMgr {
namespace {

const Node* LoadTemplate(const std::string& path, std::string_view loader) {
    const Node* original = Resources::Instance().LoadTemplate(path);
    if (!original) Log::Error("Failed {} from {}", loader, path);
    return original;
}

}  // namespace

const Node* Load_UI(const std::string& name) {
    return LoadTemplate("ui/Win_" + name, "UIPrb_Local");
}

const Node* Load_UIPrefab(const std::string& name) {
    return LoadTemplate("ui/Prefab/" + name, "Load_UIPrefab");
}

const Node* Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Load_UIPrefab");
}

}  // namespace ham::LocalAssetMgr
