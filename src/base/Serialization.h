#pragma once

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/LocalSave.h"

namespace ham {

/// A collection in the form in which it is saved as JSON: a list, or a map as two lists.
template <class... Types>
struct Serialization;

template <class T>
struct Serialization<T> {
    const std::vector<T>& ToList() const { return target; }

    std::vector<T> target;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Serialization, target)
};

template <class TKey, class TValue>
struct Serialization<TKey, TValue> {
    explicit Serialization(const std::map<TKey, TValue>& map = {}) {
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// A key or a value without its partner is dropped.
    std::map<TKey, TValue> ToDictionary() const {
        std::map<TKey, TValue> map;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            map.emplace(keys[i], values[i]);
        }
        return map;
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Serialization, keys, values)
};

// Kept apart from the rest of LocalSave, whose many users need not compile a JSON library.
namespace LocalSave {

/// A text that is missing or is no such list reads as an empty one.
template <class T>
std::vector<T> GetList(std::string_view key) {
    try {
        return nlohmann::json::parse(GetString(key)).get<Serialization<T>>().ToList();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

template <class T>
void SetList(std::string_view key, std::vector<T> list) {
    SetString(key, nlohmann::json(Serialization<T>{std::move(list)}).dump());
}

}  // namespace LocalSave
}  // namespace ham
