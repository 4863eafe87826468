#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "base/LocalSave.h"

namespace ham {

/// A whole number that is written through to the store and stays within its range, whatever the
/// store holds and whatever is added to it. A stored one above the range is logged as held.
class SavedInt {
public:
    struct Range {
        int fallback = 0;
        int min = 0;
        int max = LocalSave::kMostCount;
    };

    explicit SavedInt(std::string key) : SavedInt(std::move(key), Range{}) {}
    SavedInt(std::string key, Range range)
        : m_key(std::move(key)),
          m_range(range),
          m_value(Clamp(
              LocalSave::HeldTo(m_key, LocalSave::GetInt(m_key, range.fallback), range.max))) {}

    int Get() const { return m_value; }

    void Set(long long value) {
        SetInMemory(value);
        Save();
    }
    void Add(long long amount) { Set(m_value + amount); }

    /// For a countdown, which changes too often to be written each time.
    void SetInMemory(long long value) { m_value = Clamp(value); }
    void Save() const { LocalSave::SetInt(m_key, m_value); }

private:
    int Clamp(long long value) const {
        return static_cast<int>(std::clamp<long long>(value, m_range.min, m_range.max));
    }

    std::string m_key;
    Range m_range;
    int m_value;
};

/// An enum that is written through to the store by its number. A stored number that lies outside
/// `kFirst` to `kLast` reads as `kFirst`, as does a missing one.
template <auto kFirst, decltype(kFirst) kLast>
class SavedEnum {
public:
    using Enum = decltype(kFirst);

    explicit SavedEnum(std::string key) : m_key(std::move(key)) {
        const auto stored = static_cast<Enum>(LocalSave::GetInt(m_key, static_cast<int>(kFirst)));
        if (stored >= kFirst && stored <= kLast) m_value = stored;
    }

    Enum Get() const { return m_value; }

    void Set(Enum value) {
        m_value = value;
        LocalSave::SetInt(m_key, static_cast<int>(value));
    }

private:
    std::string m_key;
    Enum m_value = kFirst;
};

}  // namespace ham
