/*
 * Turns numbers into text and back, and fills formats with arguments. Pattern output goes through
 * Decimal, which holds a magnitude as a string of digits, so rounding, percent and padding work on
 * decimal digits and not on binary fractions. FormatText builds on the rest: Split takes a field
 * apart, ParseNumber reads its index and argument, and NumberText applies the pattern.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ham {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
/// With this many digits a double reads back as itself.
constexpr int kExactDigits = 17;

/// A magnitude as decimal digits, `point` of which stand before the decimal point.
struct Decimal {
    std::string digits;
    int point = 0;

    // Reads the exponent form: 1234.5 at 7 digits prints as 1.234500e+03, which gives the digits
    // 1234500 and point 4. The magnitude must be finite and not negative, since the first
    // character is taken as a digit.
    Decimal(double magnitude, int significant) {
        const std::string text = fmt::format("{:.{}e}", magnitude, significant - 1);
        const size_t e = text.find('e');
        digits = text[0] + text.substr(2, e - 2);
        point = std::stoi(text.substr(e + 1)) + 1;
    }

    /// Leaves exactly `places` digits behind the point, and at least one before it.
    void Round(int places) {
        const int lead = 1 + std::max(0, -point);  // one spare zero takes the carry
        digits.insert(0, static_cast<size_t>(lead), '0');
        point += lead;
        const size_t kept = static_cast<size_t>(point) + static_cast<size_t>(places);
        const bool up = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        // Carries to the left: 9.99 at one place is cut to 099, becomes 100 and reads as 10.0. The
        // spare zero in front stops the carry.
        for (size_t i = kept; up && i-- > 0 && ++digits[i] > '9';) digits[i] = '0';
    }
};

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// The value is cut to `significant` digits before the pattern rounds it, so 2.675, which a double
// stores slightly too low, still gives 2.68 under "0.00".
std::string PatternText(double value, int significant, std::string_view pattern) {
    if (auto text = NonFiniteText(value)) return *text;

    const bool percent = pattern.ends_with('%');
    if (percent) pattern.remove_suffix(1);
    const size_t dot = std::min(pattern.find('.'), pattern.size());
    const std::string_view before = pattern.substr(0, dot);
    const std::string_view behind = pattern.substr(std::min(dot + 1, pattern.size()));

    Decimal number(std::abs(value), significant);
    // Moving the point multiplies by 100 without a floating-point error.
    if (percent) number.point += 2;
    number.Round(static_cast<int>(behind.size()));

    std::string whole = number.digits.substr(0, static_cast<size_t>(number.point));
    // A whole part of zero leaves nothing here, and only a '0' in the pattern brings a digit back:
    // 0.5 is ".5" under "#.#".
    whole.erase(0, whole.find_first_not_of('0'));
    const auto wholeDigits = static_cast<size_t>(std::ranges::count(before, '0'));
    if (whole.size() < wholeDigits) whole.insert(0, wholeDigits - whole.size(), '0');

    std::string fraction = number.digits.substr(static_cast<size_t>(number.point));
    // With no match, npos + 1 wraps to 0 and asks for no digits. Under "0.0#", 2 keeps one zero
    // and 1.25 keeps both digits.
    fraction.resize(std::max(fraction.find_last_not_of('0') + 1, behind.rfind('0') + 1));

    // Judged after rounding, so -0.004 under "0.00" gets no minus.
    const bool negative = value < 0 && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".",
                       fraction, percent ? "%" : "");
}

std::string GeneralText(double value, int significant) {
    // Adding 0.0 makes a negative zero positive, so "-0" is not printed.
    return NonFiniteText(value).value_or(fmt::format("{:.{}G}", value + 0.0, significant));
}

}  // namespace

// 9007199254740991 has 16 digits, and 15 would turn its last one into 0.
std::string NumberText(double value, std::string_view pattern) {
    // Whole amounts are saved through here, so they keep every digit.
    return PatternText(value, value == std::floor(value) ? kExactDigits : kDoubleDigits, pattern);
}

std::string NumberText(float value, std::string_view pattern) {
    // A float widened to double shows noise, 0.1f being about 0.10000000149; 7 digits hide it.
    return PatternText(value, kFloatDigits, pattern);
}

std::string ToText(float value) {
    return GeneralText(value, kFloatDigits);
}

std::string ToText(double value) {
    return GeneralText(value, kDoubleDigits);
}

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[i++];
        } else {
            const size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos) return std::string(format);
            const auto field = Split(format.substr(i + 1, close - i - 1), ':');
            const int index = ParseNumber<int>(field[0]).value_or(-1);
            if (index < 0 || index >= std::ssize(args)) return std::string(format);
            const std::string& arg = args[static_cast<size_t>(index)];
            // An argument that is no number goes in as it is, whatever the pattern. Braces inside
            // an argument are not read again.
            const auto number = field.size() > 1 ? ParseNumber<double>(arg) : std::nullopt;
            text += number ? NumberText(*number, field[1]) : arg;
            i = close;
        }
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Pushed even when empty, so there is at least one piece and FormatText can read field[0]
    // unchecked.
    pieces.push_back(text);
    return pieces;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, leftovers as in "12px" and numbers too large for T all give none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The template's body is in this source file, so other sources can link only against the types
// listed here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace ham
