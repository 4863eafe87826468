#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ham {

class Node;
class Sprite;
struct AudioClip;

/// Knows where each kind of resource lies. What is missing is logged and comes back as null.
namespace LocalAssetMgr {

std::optional<std::string> Load_RefData(const std::string& name);
/// A window's template, by the name of its class.
const Node* Load_UI(const std::string& name);
const Node* Load_UIPrefab(const std::string& name);
const Node* Load_Prefab(const std::string& name);
const Node* Load_Avatar(const std::string& name);
const Node* Load_Anim(const std::string& name);
/// A template from any folder.
const Node* Load_Asset(const std::string& path, const std::string& name);
/// A pack such as "UI/World_1/Study" also has the sprites of the packs above it.
const Sprite* Load_UISprite(const std::string& pack, const std::string& name);
std::shared_ptr<const AudioClip> Load_Music(const std::string& name);

}  // namespace LocalAssetMgr
}  // namespace ham
