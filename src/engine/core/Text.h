#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Values to text and back. None of it depends on the machine's locale. An enum has names once it
// is listed with BOOST_DESCRIBE_ENUM.
namespace ham {

/// Formats by a pattern such as "0", "#0.0", "##.##" or "0.###%": '0' is a digit that always
/// shows, '#' one that shows when needed. Halves round away from zero.
std::string NumberText(double value, std::string_view pattern);
std::string NumberText(float value, std::string_view pattern);

/// At most 7 significant digits.
std::string ToText(float value);
/// At most 15 significant digits.
std::string ToText(double value);

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

/// The value's name, or its number when it has none.
template <class E>
requires boost::describe::has_describe_enumerators<E>::value std::string ToText(E value) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (!name && entry.value == value) name = entry.name;
    });
    return name ? name : std::to_string(static_cast<int64_t>(value));
}

/// Puts `args` in place of "{0}", "{1}" and so on; "{0:.00}" prints a number by a pattern, and "{{"
/// and "}}" are braces. A malformed format comes back as it stands.
std::string FormatText(std::string_view format, std::span<const std::string> args);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Reads an int, int64_t, float or double that fills the text but for surrounding blanks.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

/// The value of that name, in any letter case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (!value && EqualsIgnoringCase(entry.name, name)) value = entry.value;
    });
    return value;
}

}  // namespace ham
