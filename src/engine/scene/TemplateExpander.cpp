/*
 * Rewrites parsed YAML by filling in parameters, pulling in used files and multiplying repeated
 * children. Use finds or parses a file and hands it to ExpandDocument, which settles the
 * parameters; ExpandValue then recurses through scalars, lists and maps, and a map with a base
 * comes back to Use. Parameters travel down as a list of entries in which later ones hide earlier
 * ones of the same name. Merge lays a map's own keys over its base. Input values keep their
 * content; changed ones are built anew.
 */
#include "engine/scene/TemplateExpander.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Resources.h"

namespace ham {
namespace {

constexpr int kDeepestUse = 24;
constexpr size_t kMostCopies = 4096;

bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}

// The dot counts as part of a name so that Lookup receives "size.x" whole and can step into the
// map.
bool IsNameLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

Value VectorValue(Vec3 vector, const Value::Origin& origin) {
    std::vector<Value> parts;
    for (int i = 0; i < 3; ++i) parts.push_back(Value::Scalar(ToText(vector[i]), origin));
    return Value::List(std::move(parts), origin);
}

/// An item of `each` as overrides: a map is that already, a list is [x, y, z, yaw, scale].
Value SpotOverrides(const Value& spot) {
    if (!spot.IsList()) return spot;
    const auto n = spot.As<std::vector<float>>();
    if (n.size() < 3 || n.size() > 5) spot.Fail("expected [x, y, z], then yaw and scale if wanted");
    // [4, 0, 2, 90] becomes at [4, 0, 2] and turn [0, 90, 0]; a fifth number becomes the scale.
    std::vector<Value::Entry> entries{{"at", VectorValue({n[0], n[1], n[2]}, spot.Where())}};
    if (n.size() > 3) entries.push_back({"turn", VectorValue({0, n[3], 0}, spot.Where())});
    if (n.size() > 4) entries.push_back({"scale", spot.Items()[4]});
    return Value::Map(std::move(entries), spot.Where());
}

}  // namespace

std::vector<Vec3> GridOffsets(const Value& repeat) {
    const Value& count = repeat["count"];
    if (!count) repeat.Fail("repeat needs a count, or each");
    const auto counts =
        count.IsList() ? count.As<std::vector<int>>() : std::vector{count.As<int>()};
    const auto steps = count.IsList() ? repeat.Get("step", std::vector<Vec3>{})
                                      : std::vector{repeat.Get("step", Vec3{0})};
    if (steps.size() != counts.size()) repeat.Fail("a grid needs a step for each count");

    std::vector<Vec3> offsets{Vec3{0}};
    for (size_t axis = 0; axis < counts.size(); ++axis) {
        if (counts[axis] < 1 || offsets.size() * static_cast<size_t>(counts[axis]) > kMostCopies) {
            count.Fail("the count is out of range");
        }
        // A copy, because pushing to offsets while looping over it would invalidate the loop.
        // Counts [2, 3] with steps [1, 0, 0] and [0, 0, 2] give 2 offsets after the first axis and
        // 6 after the second, the last being [1, 0, 4].
        const std::vector<Vec3> row = offsets;
        for (int i = 1; i < counts[axis]; ++i) {
            for (Vec3 offset : row) offsets.push_back(offset + steps[axis] * static_cast<float>(i));
        }
    }
    return offsets;
}

Value TemplateExpander::Use(const Value& path, const Value& arguments) {
    // Value::Hash leaves out origins, so equal arguments written in different places share one
    // expansion.
    const std::pair key{path.Text(), arguments.Hash()};
    if (const auto known = m_expanded.find(key); known != m_expanded.end()) return known->second;

    if (!m_files.contains(path.Text())) {
        const std::string file = path.Text() + ".yaml";
        const auto text = Resources::Instance().ReadAsset(file);
        if (!text) path.Fail("there is no " + file);
        m_files.emplace(path.Text(), Value::Parse(*text, file));
    }

    // A file that uses itself is not in m_expanded yet, since a result is stored only once
    // finished, so this limit is what ends the recursion. The 25th nested use fails; the
    // destructor below lowers the depth on exceptions as well.
    if (m_depth >= kDeepestUse) path.Fail(path.Text() + " uses itself");
    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } nesting{++m_depth};
    return m_expanded[key] = ExpandDocument(m_files.at(path.Text()), arguments);
}

Value TemplateExpander::ExpandDocument(const Value& document, const Value& arguments) {
    Entries params;
    for (const auto& [name, fallback] : Peek(document, "params").PeekEntries()) {
        const Value given = Peek(arguments, name);
        // Params fill in order, so a default can refer to those before it: with params w: 2 and h:
        // $w, giving w: 5 makes h 5 as well. An argument without a value counts as not given.
        params.push_back({name, given ? given : ExpandValue(fallback, params)});
    }
    for (const auto& [name, given] : arguments.PeekEntries()) {
        if (std::ranges::count(params, name, &Value::Entry::key) == 0) {
            arguments.Fail("the template has no parameter '" + name + "'");
        }
    }
    return ExpandValue(document, params);
}

// What holds nothing to expand comes back as the same value, so that variants of a template share
// the meshes and clips that they have in common.
Value TemplateExpander::ExpandValue(const Value& value, const Entries& params) {
    if (value.IsScalar()) return Substitute(value, params);
    if (value.IsMap()) return ExpandMap(value, params);

    std::vector<Value> items;
    for (const Value& item : value.Items()) items.push_back(ExpandValue(item, params));
    if (std::ranges::equal(items, value.Items(), &Value::IsSameAs)) return value;
    return Value::List(std::move(items), value.Where());
}

Value TemplateExpander::ExpandMap(const Value& map, const Entries& params) {
    Entries entries;
    for (const Value::Entry& entry : map.PeekEntries()) {
        if (entry.key == "use" || entry.key == "with" || entry.key == "params") continue;
        if (IsChildKey(entry.key)) {
            ExpandChild(entry, params, entries);
        } else {
            entries.push_back({Substitute(Value::Scalar(entry.key, map.Where()), params).Text(),
                               ExpandValue(entry.value, params)});
        }
    }

    if (const Value path = Peek(map, "use")) {
        // The path and the arguments are expanded with this document's params, as the used file
        // sees only what `with` passes.
        const Value base = Use(ExpandValue(path, params), ExpandValue(Peek(map, "with"), params));
        return entries.empty() ? base : Merge(base, Value::Map(std::move(entries), map.Where()));
    }
    if (Peek(map, "with")) map.Fail("'with' needs a 'use' beside it");

    const auto same = [](const Value::Entry& a, const Value::Entry& b) {
        return a.key == b.key && a.value.IsSameAs(b.value);
    };
    if (std::ranges::equal(entries, map.PeekEntries(), same)) return map;
    return Value::Map(std::move(entries), map.Where());
}

void TemplateExpander::ExpandChild(const Value::Entry& child, const Entries& params,
                                   Entries& into) {
    const Value::Origin origin = child.value.Where();
    const auto nameIn = [&](const Entries& scope) {
        return Substitute(Value::Scalar(child.key, origin), scope).Text();
    };
    const Value repeat = ExpandValue(Peek(child.value, "repeat"), params);
    if (!repeat) return MergeChild(into, nameIn(params), ExpandValue(child.value, params));

    Entries once(child.value.PeekEntries().begin(), child.value.PeekEntries().end());
    std::erase_if(once, [](const Value::Entry& entry) { return entry.key == "repeat"; });
    const Value body = Value::Map(std::move(once), origin);
    const std::span<const Value> spots = repeat["each"].Items();
    const std::vector<Vec3> offsets = repeat["each"] ? std::vector<Vec3>{} : GridOffsets(repeat);
    const int64_t first = repeat.Get("from", 0);
    // Has to follow the reading of each, count, step and from. With `each`, GridOffsets is not
    // called, so a count beside it is rejected as unknown.
    repeat.RejectUnreadKeys();

    Entries scope = params;
    // One spare place at the end takes i for each copy; as Lookup searches from the back, it hides
    // an i from an outer repeat.
    scope.emplace_back();
    for (size_t i = 0; i < spots.size() + offsets.size(); ++i) {
        const std::string number = ToText(first + static_cast<int64_t>(i));
        scope.back() = {"i", Value::Scalar(number, origin)};
        Value copy = ExpandValue(body, scope);
        if (!spots.empty()) {
            // A spot replaces the body's `at`, while a grid offset is added to it: at [1, 0, 0]
            // with count 3 and step [2, 0, 0] puts the copies at x 1, 3 and 5.
            copy = Merge(copy, SpotOverrides(spots[i]));
        } else if (offsets[i] != Vec3{0}) {
            const Value at = Peek(copy, "at");
            const Vec3 position = (at ? at.As<Vec3>() : Vec3{0}) + offsets[i];
            copy = Merge(copy, Value::Map({{"at", VectorValue(position, origin)}}, origin));
        }
        // "/Post" becomes "/Post (0)", "/Post (1)" and so on. A key with a '$' is used as
        // substituted, so it needs $i in it, or the copies merge into one child.
        const bool numbered = child.key.find('$') != std::string::npos;
        MergeChild(into, numbered ? nameIn(scope) : child.key + " (" + number + ")", copy);
    }
}

Value TemplateExpander::Substitute(const Value& scalar, const Entries& params) {
    const std::string_view text = scalar.Text();
    if (text.find('$') == std::string_view::npos) return scalar;

    std::string result;
    for (size_t i = 0; i < text.size();) {
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : ' ');
        if (text[i] != '$' || (next != '(' && !std::isalpha(next))) {
            result += text[i++];
            continue;
        }
        const size_t begin = i + (next == '(' ? 2 : 1);
        size_t end = begin;
        while (end < text.size() && IsNameLetter(text[end])) ++end;
        Value found = Lookup(text.substr(begin, end - begin), params, scalar);
        if (next == '(') ++end;
        // A placeholder that fills the whole text gives the value itself, which may be a list or a
        // map. Within longer text it must be a scalar: with w as 3, "$(w)m" gives "3m", where
        // "$wm" would look for wm.
        if (i == 0 && end >= text.size()) return found;
        result += found.Text();
        i = end;
    }
    return Value::Scalar(std::move(result), scalar.Where());
}

Value TemplateExpander::Lookup(std::string_view name, const Entries& params, const Value& place) {
    const std::vector<std::string_view> parts = Split(name, '.');
    const auto param = std::ranges::find(params.rbegin(), params.rend(), parts[0],
                                         [](const auto& p) { return std::string_view(p.key); });
    if (param == params.rend()) place.Fail("there is no parameter '" + std::string(name) + "'");

    Value found = param->value;
    for (size_t i = 1; i < parts.size(); ++i) {
        found = Peek(found, parts[i]);
        if (!found) place.Fail("there is no parameter '" + std::string(name) + "'");
    }
    return found;
}

// Looks without marking the key as read, so expansion does not hide unknown keys from a later
// RejectUnreadKeys. Anything but a map yields null instead of an error.
Value TemplateExpander::Peek(const Value& map, std::string_view key) {
    if (!map.IsMap()) return {};
    for (const Value::Entry& entry : map.PeekEntries()) {
        if (entry.key == key) return entry.value;
    }
    return {};
}

Value TemplateExpander::Merge(const Value& base, const Value& change) {
    // Null changes nothing. Unless both sides are maps, the change replaces the base whole, so
    // lists are not merged item by item.
    if (!change) return base;
    if (!base.IsMap() || !change.IsMap()) return change;
    Entries entries(base.PeekEntries().begin(), base.PeekEntries().end());
    for (const auto& [key, value] : change.PeekEntries()) MergeEntry(entries, key, value);
    return Value::Map(std::move(entries), change.Where());
}

void TemplateExpander::MergeEntry(Entries& into, const std::string& key, const Value& change) {
    const bool appends = key.starts_with('+');
    const auto old = std::ranges::find(into, key.substr(appends ? 1 : 0), &Value::Entry::key);
    if (old == into.end()) {
        // The key goes in unchanged, with its '+' or its "remove" value, so it still takes effect
        // when these entries are later merged over a base.
        into.push_back({key, change});
    } else if (appends) {
        std::vector<Value> items(old->value.Items().begin(), old->value.Items().end());
        items.insert(items.end(), change.Items().begin(), change.Items().end());
        old->value = Value::List(std::move(items), change.Where());
    } else if (change.IsScalar() && change.Text() == "remove") {
        into.erase(old);
    } else {
        old->value = Merge(old->value, change);
    }
}

// "/A/B" is wrapped from the end: the child becomes {/B: child} and is merged into /A, which is
// added if missing. The path has to start with '/', since that is where the recursion stops.
void TemplateExpander::MergeChild(Entries& into, const std::string& path, const Value& child) {
    const size_t last = path.rfind('/');
    if (last == 0) return MergeEntry(into, path, child);
    MergeChild(into, path.substr(0, last), Value::Map({{path.substr(last), child}}, child.Where()));
}

}  // namespace ham
