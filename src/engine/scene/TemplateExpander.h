#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Value.h"

namespace ham {

/// Reads YAML assets and carries out what the format offers for writing less: `use`, `params`,
/// `with`, `repeat` on children, and paths as keys. See docs/templates.md.
class TemplateExpander {
public:
    /// The asset at `path` (no extension), expanded. Throws TemplateError.
    Value Load(const std::string& path) { return Use(Value::Scalar(path, {}), {}); }
    /// Expands a document that is no asset.
    Value Expand(const Value& document) { return ExpandDocument(document, {}); }

private:
    using Entries = std::vector<Value::Entry>;

    Value Use(const Value& path, const Value& arguments);
    Value ExpandDocument(const Value& document, const Value& arguments);
    Value ExpandValue(const Value& value, const Entries& params);
    Value ExpandMap(const Value& map, const Entries& params);
    void ExpandChild(const Value::Entry& child, const Entries& params, Entries& into);

    static Value Substitute(const Value& scalar, const Entries& params);
    static Value Lookup(std::string_view name, const Entries& params, const Value& place);
    static Value Peek(const Value& map, std::string_view key);
    static Value Merge(const Value& base, const Value& change);
    static void MergeEntry(Entries& into, const std::string& key, const Value& change);
    static void MergeChild(Entries& into, const std::string& path, const Value& child);

    std::map<std::string, Value> m_files;
    std::map<std::pair<std::string, size_t>, Value> m_expanded;
    int m_depth = 0;
};

/// The offset of each copy in a row (`count`, `step`) or a grid (a list of each).
std::vector<Vec3> GridOffsets(const Value& repeat);

}  // namespace ham
