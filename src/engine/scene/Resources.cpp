/*
 * Turns YAML assets into detached nodes, plain data and colours. Text goes through the expander
 * first, and the resulting Value is then walked key by key: plain keys set the node, component
 * names add components, and keys with a leading slash recurse into child nodes. Errors travel as
 * TemplateError and stop in BuildTemplate or LoadData, which log them and return nothing.
 */
#include "engine/scene/Resources.h"

#include <unistd.h>

#include <cctype>

#include "engine/core/File.h"
#include "engine/scene/Scene.h"

namespace ham {
namespace {

void ReadNode(Node& node, const Value& description);

void ReadEntry(Node& node, const Value& description, const Value::Entry& entry) {
    const auto& [key, value] = entry;
    if (key.starts_with('/')) {
        ReadNode(*Scene::Instance().Create(key.substr(1), &node), value);
    } else if (const ComponentFactory factory = FindComponentFactory(key)) {
        node.AddFromTemplate(factory, value);
        // The check goes by which keys have been asked for, so it has to follow the call that
        // hands the settings to the component.
        value.RejectUnreadKeys();
    } else if (key == "at") {
        node.SetLocalPosition(value.As<Vec3>());
    } else if (key == "turn") {
        node.SetLocalEuler(value.As<Vec3>());
    } else if (key == "scale") {
        node.SetLocalScale(value.As<Vec3>());
    } else if (key == "hidden") {
        node.SetActive(!value.As<bool>());
    } else if (key == "tag") {
        node.SetTag(value.Text());
    } else if (key == "layer") {
        node.SetLayer(value.As<int>());
    } else {
        (value ? value : description).Fail("'" + key + "' is no component and no key of a node");
    }
}

/// The node's own keys first, then its components, then its children, whatever the file's order.
void ReadNode(Node& node, const Value& description) {
    // Keys "/Lamp", "Mesh" and "at" rank 2, 1 and 0, so they are handled as at, Mesh, /Lamp.
    // Children have to come after the layer key because Scene::Create copies the parent's layer at
    // that moment.
    const auto rank = [](const std::string& key) {
        return key[0] == '/' ? 2 : std::isupper(static_cast<unsigned char>(key[0])) ? 1 : 0;
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const Value::Entry& entry : description.Entries()) {
            if (rank(entry.key) == pass) ReadEntry(node, description, entry);
        }
    }
}

template <class Describe>
const Node* BuildTemplate(const std::string& path, Describe describe) {
    Node* node = Scene::Instance().CreateDetached(path.substr(path.rfind('/') + 1));
    try {
        ReadNode(*node, describe());
        return node;
    } catch (const TemplateError& error) {
        Log::Error("Bad template {}: {}", path, error.what());
        node->Destroy();
        return nullptr;
    }
}

}  // namespace

std::string Resources::PathOf(std::string_view file) const {
    return fmt::format("{}/{}", App::Current().Config().assetFolder, file);
}

std::optional<std::string> Resources::ReadAsset(std::string_view file) const {
    return ReadFile(PathOf(file));
}

bool Resources::HasYaml(const std::string& path) const {
    return access(PathOf(path + ".yaml").c_str(), F_OK) == 0;
}

const Node* Resources::LoadTemplate(const std::string& path) {
    if (const auto known = m_templates.find(path); known != m_templates.end()) return known->second;
    if (!HasYaml(path)) return nullptr;
    // A null from a bad file is stored too, so it is logged once and not read again, while a
    // missing file is looked for on every call.
    return m_templates[path] = BuildTemplate(path, [&] { return m_expander.Load(path); });
}

const Node* Resources::ParseTemplate(const std::string& yaml, const std::string& name) {
    return BuildTemplate(name, [&] { return m_expander.Expand(Value::Parse(yaml, name)); });
}

Value Resources::LoadData(const std::string& path) {
    try {
        return HasYaml(path) ? m_expander.Load(path) : Value{};
    } catch (const TemplateError& error) {
        Log::Error("Bad data {}: {}", path, error.what());
        return {};
    }
}

std::optional<Color> Resources::FindColor(std::string_view text) {
    if (!m_palette) {
        // The palette has to exist before its file is read, since converting an entry to a colour
        // calls FindColor again. That inner call sees the entries added so far, so a colour can be
        // given by the name of an earlier one.
        m_palette.emplace();
        for (const auto& [name, color] : LoadData("palette").Entries()) {
            m_palette->emplace(name, color.As<Color>());
        }
    }
    const auto named = m_palette->find(text);
    return named != m_palette->end() ? named->second : Color::FromHex(text);
}

}  // namespace ham
