#pragma once

#include <string>

namespace ham {

class Node;

/// Knows where each kind of resource lies. What is missing is logged and comes back as null.
namespace LocalAssetMgr {

/// A window's template, by the name of its class.
const Node* Load_UI(const std::string& name);
const Node* Load_UIPrefab(const std::string& name);
const Node* Load_Prefab(const std::string& name);

}  // namespace LocalAssetMgr
}  // namespace ham
