/*
 * Holds the tree read from a YAML file and converts its scalars to typed values. Copies of a Value
 * share one block of data, and a null Value has none. That block is constant except for the marks
 * of keys read and the memos, which are therefore shared as well. Numbers stay text until a
 * Convert method parses them, and problems end in Fail, which throws a TemplateError with file and
 * line.
 */
#include "engine/scene/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Resources.h"

namespace ham {

// `kind` tells which of text, items and entries is in use; the others stay empty, which lets Hash
// and RejectUnreadKeys walk both lists without asking for the kind.
struct Value::Data {
    enum class Kind { Scalar, List, Map };

    Kind kind = Kind::Scalar;
    Origin origin;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    /// The line of each entry's key; empty for a map made in code.
    std::vector<int> keyLines;

    /// Which entries have been asked for; empty until the map is first read.
    mutable std::vector<bool> read;
    mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> memos;
};

namespace {

/// Far beyond any size, time or count, yet small enough that sums and products of them stay finite.
constexpr int kLargestNumber = 1'000'000;

/// Turns parsed YAML into values. The limits stop aliases that contain or multiply themselves.
class YamlReader {
public:
    explicit YamlReader(const std::string& file) : m_file(std::make_shared<std::string>(file)) {}

    Value Read(const YAML::Node& node, int depth = 0) {
        constexpr int kDeepest = 64;
        constexpr int kMostValues = 200'000;
        if (depth > kDeepest || ++m_count > kMostValues) {
            throw YAML::Exception(node.Mark(), "too large or too deeply nested");
        }

        // yaml-cpp counts lines from 0, people from 1.
        const Value::Origin origin{m_file, node.Mark().line + 1};
        if (node.IsScalar()) return Value::Scalar(node.Scalar(), origin);
        if (node.IsSequence()) {
            std::vector<Value> items;
            for (const YAML::Node& item : node) items.push_back(Read(item, depth + 1));
            return Value::List(std::move(items), origin);
        }
        // An empty value becomes null and loses its line, which is why a null entry is reported
        // through the map that holds it.
        if (!node.IsMap()) return {};

        std::vector<Value::Entry> entries;
        std::vector<int> keyLines;
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            if (std::ranges::count(entries, key, &Value::Entry::key) > 0) {
                throw YAML::Exception(entry.first.Mark(), "'" + key + "' is given twice");
            }
            entries.push_back({key, Read(entry.second, depth + 1)});
            keyLines.push_back(entry.first.Mark().line + 1);
        }
        return Value::Map(std::move(entries), origin, std::move(keyLines));
    }

private:
    std::shared_ptr<const std::string> m_file;
    int m_count = 0;
};

}  // namespace

Value Value::Scalar(std::string text, Origin origin) {
    Value value;
    value.m_data = std::make_shared<const Data>(
        Data{.kind = Data::Kind::Scalar, .origin = std::move(origin), .text = std::move(text)});
    return value;
}

Value Value::List(std::vector<Value> items, Origin origin) {
    Value value;
    value.m_data = std::make_shared<const Data>(
        Data{.kind = Data::Kind::List, .origin = std::move(origin), .items = std::move(items)});
    return value;
}

Value Value::Map(std::vector<Entry> entries, Origin origin, std::vector<int> keyLines) {
    Value value;
    value.m_data = std::make_shared<const Data>(Data{.kind = Data::Kind::Map,
                                                     .origin = std::move(origin),
                                                     .entries = std::move(entries),
                                                     .keyLines = std::move(keyLines)});
    return value;
}

Value Value::Parse(const std::string& yaml, const std::string& file) {
    try {
        return YamlReader(file).Read(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        const int line = error.mark.line + 1;
        throw TemplateError(fmt::format("{}:{}: {}", file, line, error.msg), line);
    }
}

bool Value::IsScalar() const {
    return m_data && m_data->kind == Data::Kind::Scalar;
}

bool Value::IsList() const {
    return m_data && m_data->kind == Data::Kind::List;
}

bool Value::IsMap() const {
    return m_data && m_data->kind == Data::Kind::Map;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNull;
    const std::span<const Entry> entries = PeekEntries();
    // Sized even when the key turns out to be missing: a non-empty list is what tells
    // RejectUnreadKeys that this map was read. Earlier marks survive the resize.
    if (!entries.empty()) m_data->read.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != key) continue;
        m_data->read[i] = true;
        return entries[i].value;
    }
    // Static, so the reference outlives the call. Asking null for a further key gives null again,
    // so lookups can be chained.
    return kNull;
}

std::span<const Value> Value::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return m_data->items;
}

std::span<const Value::Entry> Value::PeekEntries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map");
    return m_data->entries;
}

std::span<const Value::Entry> Value::Entries() const {
    // Whoever walks the entries this way is taken to have handled every key; PeekEntries leaves
    // the marks alone.
    if (IsMap()) m_data->read.assign(m_data->entries.size(), true);
    return PeekEntries();
}

const std::string& Value::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_data->text;
}

void Value::Fail(std::string_view reason) const {
    const Origin origin = Where();
    // Null has no origin, so the message can name neither file nor line.
    if (!origin.file) throw TemplateError(fmt::format("a value is missing: {}", reason), 0);
    throw TemplateError(fmt::format("{}:{}: {}", *origin.file, origin.line, reason), origin.line);
}

void Value::RejectUnreadKeys() const {
    if (IsNull()) return;
    for (const Value& item : m_data->items) item.RejectUnreadKeys();
    // The bound is read.size(), so a map that was never read is passed over along with all below
    // it. If only width was asked for in {width: 2, heigth: 3}, the marks are [true, false] and
    // heigth is reported.
    for (size_t i = 0; i < m_data->read.size(); ++i) {
        const Entry& entry = m_data->entries[i];
        if (!m_data->read[i]) {
            (entry.value ? entry.value : *this).Fail("unknown key '" + entry.key + "'");
        }
        entry.value.RejectUnreadKeys();
    }
}

Value::Origin Value::Where() const {
    return m_data ? m_data->origin : Origin{};
}

Value::Origin Value::WhereKey(std::string_view key) const {
    const std::span<const Entry> entries = PeekEntries();
    // Maps made in code, merged ones among them, have no key lines, and then the line of the map
    // itself has to do.
    for (size_t i = 0; i < entries.size() && i < m_data->keyLines.size(); ++i) {
        if (entries[i].key == key) return {m_data->origin.file, m_data->keyLines[i]};
    }
    return Where();
}

size_t Value::Hash() const {
    if (IsNull()) return 0;
    const std::hash<std::string> hashText;
    size_t hash = hashText(m_data->text) + static_cast<size_t>(m_data->kind);
    const auto mix = [&](size_t part) { hash = (hash ^ (hash >> 29) ^ part) * 0x9E3779B97F4A7C15; };
    for (const Value& item : m_data->items) mix(item.Hash());
    // Entries are mixed in their given order, so the same keys in another order count as different
    // arguments and TemplateExpander::Use expands the template once more.
    for (const Entry& entry : m_data->entries) {
        mix(hashText(entry.key));
        mix(entry.value.Hash());
    }
    return hash;
}

std::shared_ptr<const void> Value::Memo(const std::type_info& type) const {
    if (IsNull()) return nullptr;
    // Memos live in the shared data, so an object made through one copy of a Value is found
    // through the others. Types are compared by value because one type can have several type_info
    // objects.
    for (const auto& [memoType, made] : m_data->memos) {
        if (*memoType == type) return made;
    }
    return nullptr;
}

void Value::SetMemo(const std::type_info& type, std::shared_ptr<const void> made) const {
    if (m_data) m_data->memos.emplace_back(&type, std::move(made));
}

void Value::Convert(bool& out) const {
    // Only these two spellings pass; yes, no and True are refused.
    if (Text() != "true" && Text() != "false") Fail("expected true or false");
    out = Text() == "true";
}

void Value::Convert(int& out) const {
    const auto number = ParseNumber<int>(Text());
    if (!number) Fail("expected a whole number, not '" + Text() + "'");
    if (*number < -kLargestNumber || *number > kLargestNumber) Fail(Text() + " is out of range");
    out = *number;
}

void Value::Convert(float& out) const {
    const auto number = ParseNumber<float>(Text());
    // NaN has to be caught here, since a comparison with it is false and the range check below
    // would let it through.
    if (!number || !std::isfinite(*number)) Fail("expected a number, not '" + Text() + "'");
    if (std::abs(*number) > kLargestNumber) Fail(Text() + " is out of range");
    out = *number;
}

void Value::Convert(Color& out) const {
    const auto color = Resources::Instance().FindColor(Text());
    if (!color) Fail("'" + Text() + "' is no colour");
    out = *color;
}

void Value::ConvertParts(std::span<float> parts) const {
    // A single number fills each part, so 2 stands for [2, 2, 2] where three are wanted. A list
    // must have exactly as many items as there are parts.
    if (IsScalar()) return std::fill(parts.begin(), parts.end(), As<float>());
    if (Items().size() != parts.size()) Fail(fmt::format("expected {} numbers", parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) Items()[i].Convert(parts[i]);
}

}  // namespace ham
