/*
 * Holds a cell as one of four kinds and converts it on request. Numeric conversions first get a
 * double from AsNumber, then round or range-check it for their own target. Parsing uses from_chars
 * and formatting uses to_chars, neither of which looks at the locale. A cell that does not suit
 * the wanted type ends in std::runtime_error with the value in the message.
 */
#include "framework/content/ContentValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using NumberBuffer = std::array<char, 64>;

// Fixed notation for the everyday range so that 100000 stays "100000"; exponent form only
// for values so large or small that fixed notation would be unreadable.
std::string_view FormatInto(double value, NumberBuffer& buffer) {
    const double magnitude = std::fabs(value);
    // Zero lies below 1e-5 and so needs its own test. 1e15 is already written as "1e+15". The
    // limits also keep fixed notation well inside the 64 characters, where 1e300 would need 301.
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
    const auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    // The view points into the caller's buffer and is good only while that buffer lives unchanged.
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    // Empty or all-space text has no first character to start from, and substr would throw on
    // npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only A to Z are folded, and only in text, so lowerWord must already be in lower case.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

double RoundHalfToEven(double value) {
    // floor goes downwards for negatives too, so fraction stays between 0 and 1: -1.5 gives below
    // -2 and fraction 0.5.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    // An exact half goes to the even neighbour: 2.5 has below 2 and stays 2, while 3.5 has below 3
    // and becomes 4.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

[[noreturn]] void FailRange(double value, std::string_view target) {
    throw std::runtime_error("Content value " + ContentValue::FormatNumber(value) + " is out of range for " +
                             std::string(target));
}

}  // namespace

ContentValue::ContentValue(Storage value) : value(std::move(value)) {}

// Naming the alternative leaves no choice to overload resolution, which matters because a json can
// itself be built from a double, a bool or a string.
ContentValue ContentValue::FromNumber(double value) { return ContentValue(Storage(std::in_place_type<double>, value)); }

ContentValue ContentValue::FromBool(bool value) { return ContentValue(Storage(std::in_place_type<bool>, value)); }

ContentValue ContentValue::FromJson(nlohmann::json value) {
    return ContentValue(Storage(std::in_place_type<nlohmann::json>, std::move(value)));
}

ContentValue ContentValue::FromText(std::string value) {
    return ContentValue(Storage(std::in_place_type<std::string>, std::move(value)));
}

bool ContentValue::IsNumber() const { return std::holds_alternative<double>(value); }

bool ContentValue::IsBool() const { return std::holds_alternative<bool>(value); }

bool ContentValue::IsJson() const { return std::holds_alternative<nlohmann::json>(value); }

bool ContentValue::IsText() const { return std::holds_alternative<std::string>(value); }

// The common path of the numeric conversions; target serves only the error messages. A bool counts
// as 1 or 0, and a text is parsed anew on each call.
double ContentValue::AsNumber(std::string_view target) const {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? 1.0 : 0.0;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto parsed = ParseNumber(*text)) {
            return *parsed;
        }
        throw std::runtime_error("Content value \"" + *text + "\" is not a number (wanted " + std::string(target) +
                                 ")");
    }
    throw std::runtime_error("Content value " + ToText() + " is a JSON value, not a number (wanted " +
                             std::string(target) + ")");
}

std::int64_t ContentValue::ToLong() const {
    const double rounded = RoundHalfToEven(AsNumber("long"));
    // 2^63 is exact as a double; every double below it fits.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range so that NaN, for which both comparisons are false, fails as well.
    // -2^63 is allowed but 2^63 is not, since the largest long is one less.
    if (!(rounded >= -limit && rounded < limit)) {
        FailRange(rounded, "long");
    }
    return static_cast<std::int64_t>(rounded);
}

int ContentValue::ToInt() const {
    const double rounded = RoundHalfToEven(AsNumber("int"));
    // The check follows the rounding: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483647.5 becomes 2147483648 and fails.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
        FailRange(rounded, "int");
    }
    return static_cast<int>(rounded);
}

float ContentValue::ToFloat() const {
    const double number = AsNumber("float");
    // Narrowing a double beyond the float range is undefined, so it fails instead.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        FailRange(number, "float");
    }
    return static_cast<float>(number);
}

double ContentValue::ToDouble() const { return AsNumber("double"); }

bool ContentValue::ToBool() const {
    // Texts are settled here and do not reach AsNumber, so the text "1" fails although ToInt
    // accepts it.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto parsed = ParseBool(*text)) {
            return *parsed;
        }
        throw std::runtime_error("Content value \"" + *text + "\" is not a truth value");
    }
    // A JSON cell fails inside AsNumber.
    return AsNumber("bool") != 0.0;
}

std::string ContentValue::ToText() const {
    if (const auto* number = std::get_if<double>(&value)) {
        return FormatNumber(*number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* json = std::get_if<nlohmann::json>(&value)) {
        return json->dump();
    }
    // The other three kinds have returned by now, so this get finds a string.
    return std::get<std::string>(value);
}

const nlohmann::json& ContentValue::Json() const {
    if (const auto* json = std::get_if<nlohmann::json>(&value)) {
        return *json;
    }
    throw std::runtime_error("Content value " + ToText() + " is not a JSON value");
}

bool ContentValue::TextEquals(std::string_view text) const {
    if (const auto* own = std::get_if<std::string>(&value)) {
        return *own == text;
    }
    // Formatted on the stack by the same routine as ToText, so the number 3 equals "3" but not
    // "3.0".
    if (const auto* number = std::get_if<double>(&value)) {
        NumberBuffer buffer;
        return FormatInto(*number, buffer) == text;
    }
    return ToText() == text;
}

std::optional<double> ContentValue::ParseNumber(std::string_view text) {
    text = TrimSpaces(text);
    // from_chars does not accept a leading plus, so it is removed first. Without the next check
    // "+-5" would then be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    double number = 0.0;
    // from_chars reads as far as it can and leaves ptr where it stopped. "12px" gives 12 with ptr
    // at the p, and the end check below rejects it.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Infinity and NaN have no JSON form, so they could not be stored back.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<bool> ContentValue::ParseBool(std::string_view text) {
    text = TrimSpaces(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::string ContentValue::FormatNumber(double value) {
    NumberBuffer buffer;
    // Copies the characters out before the local buffer goes away.
    return std::string(FormatInto(value, buffer));
}
