#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/scene/TemplateExpander.h"

namespace ham {

class Node;

/// The asset folder. Templates and data are read on first use and kept; what is missing or bad
/// comes back as nothing, and a bad file also logs its line and the reason.
class Resources : public Singleton<Resources> {
public:
    /// Where the asset `file` (with its extension) lies on disk.
    std::string PathOf(std::string_view file) const;
    std::optional<std::string> ReadAsset(std::string_view file) const;

    /// The object that "<path>.yaml" describes, outside the scene and ready to be copied.
    const Node* LoadTemplate(const std::string& path);
    /// The same from text, for an object that is no asset.
    const Node* ParseTemplate(const std::string& yaml, const std::string& name);
    /// "<path>.yaml" as plain data.
    Value LoadData(const std::string& path);

    /// A name from palette.yaml, or hex digits.
    std::optional<Color> FindColor(std::string_view text);

private:
    bool HasYaml(const std::string& path) const;

    TemplateExpander m_expander;
    std::map<std::string, const Node*> m_templates;
    std::optional<std::map<std::string, Color, std::less<>>> m_palette;
};

}  // namespace ham
