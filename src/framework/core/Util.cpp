#include "framework/core/Util.h"

#include "framework/core/ToolMgr.h"

namespace ham::Util {

void LogMissingChild(const Node& root, std::string_view path, std::string_view kind) {
    Log::Error("{} has no {} at {}", root.FullPath(), kind, path);
}

void SetExtensionActive(Node* node, bool value) {
    constexpr float kPopPhase = 0.2f;
    if (node->IsActive() == value) return;
    node->SetActive(value);
    if (value) ToolMgr::LocalActiveAnim(node, Vec3{1}, kPopPhase);
}

}  // namespace ham::Util
