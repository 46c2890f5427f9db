#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// One typed cell of a content table: a number, a truth value, a parsed JSON value or a text.
// Every conversion is locale-independent: numbers are read and written with a point as the
// decimal separator whatever the process locale says.
class ContentValue {
public:
    static ContentValue FromNumber(double value);
    static ContentValue FromBool(bool value);
    static ContentValue FromJson(nlohmann::json value);
    static ContentValue FromText(std::string value);

    bool IsNumber() const;
    bool IsBool() const;
    bool IsJson() const;
    bool IsText() const;

    // Whole numbers round to the nearest value, halves to the even neighbour; a value outside
    // the target's range fails. Texts are read as invariant numbers.
    int ToInt() const;
    std::int64_t ToLong() const;
    float ToFloat() const;
    double ToDouble() const;
    // A bool unchanged, a number true when not 0, a text "true" or "false" in any case.
    bool ToBool() const;
    // Numbers in their shortest round-trip form ("3", "1.5"); bools as "true"/"false";
    // JSON values as compact JSON text.
    std::string ToText() const;
    // The parsed value of a JSON cell; any other cell fails.
    const nlohmann::json& Json() const;

    // Same as ToText() == text, without building a text for numbers and texts.
    bool TextEquals(std::string_view text) const;

    // Value equality of boxed values: a text equals only a text, a number only a number.
    bool operator==(const ContentValue& other) const = default;

    // The invariant number forms shared by the conversions and the table loader.
    static std::optional<double> ParseNumber(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
    static std::string FormatNumber(double value);

private:
    using Storage = std::variant<double, bool, nlohmann::json, std::string>;
    explicit ContentValue(Storage value);
    double AsNumber(std::string_view target) const;

    Storage value;
};
