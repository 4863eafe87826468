#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "framework/core/SaveKey.h"

namespace ham {
class Image;
class Label;
}  // namespace ham

/// How code talks to the objects that templates describe.
namespace ham::Util {

void LogMissingChild(const Node& root, std::string_view path, std::string_view kind);

/// An empty node outside the scene, to take the calls meant for one that is missing.
Node* StandIn();

/// For what a pool hands out, which has logged a missing template already.
inline Node* OrStandIn(Node* node) {
    return node ? node : StandIn();
}

template <class T>
T* AddMissingComponent(Node* node) {
    T* component = node->Get<T>();
    return component ? component : node->Add<T>();
}

/// The node at `path`, or its component T. Never null: the paths are the contract between code and
/// template, so a miss is logged as an error and gets a stand-in. Use Node::Find for a child that
/// may be absent.
template <class T = Node>
T* GetChildControl(const Node* root, std::string_view path) {
    Node* child = root->Find(path);
    if constexpr (std::is_same_v<T, Node>) {
        if (!child) LogMissingChild(*root, path, TypeName<T>());
        return OrStandIn(child);
    } else {
        if (T* control = child ? child->Get<T>() : nullptr) return control;
        LogMissingChild(*root, path, TypeName<T>());
        return StandIn()->Add<T>();
    }
}

/// Shows the text of `key`, which is the English wording, and keeps it in the current language.
void SetText(Label* label, std::string_view key, std::vector<std::string> args = {});

/// As in "2024-1-14".
void SetText(Label* label, DateTime date);

/// The text of `key`, with that of each argument in place of "{0}", "{1}" and so on.
template <class... Args>
void SetTextFormat(Label* label, std::string_view key, const Args&... args) {
    SetText(label, key, {ToText(args)...});
}

/// A missing sprite is logged and leaves the image empty.
void SetSprite(Image* image, const std::string& spriteName, const std::string& atlasName = "UI",
               bool setNative = false);

/// Shows with a pop, or hides. Does nothing when the node is that way already.
void SetExtensionActive(Node* node, bool value);

}  // namespace ham::Util
