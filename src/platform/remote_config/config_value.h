#pragma once

/// One remote value: a text, with views of it as the other types.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace platform {

class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] bool IsEmpty() const { return text_.empty(); }

    /// None when the text is not of that type. A whole number may be written as 30.0, and a boolean as true, yes, on
    /// or 1 and their opposites, in either case.
    [[nodiscard]] std::optional<std::int64_t> AsLong() const;
    [[nodiscard]] std::optional<double> AsDouble() const;
    [[nodiscard]] std::optional<bool> AsBoolean() const;
    /// The narrower views also give none for a number that does not fit.
    [[nodiscard]] std::optional<int> AsInt() const;
    [[nodiscard]] std::optional<float> AsFloat() const;

    [[nodiscard]] const std::string& StringValue() const { return text_; }
    [[nodiscard]] std::int64_t LongValue() const { return AsLong().value_or(0); }
    [[nodiscard]] double DoubleValue() const { return AsDouble().value_or(0); }
    [[nodiscard]] bool BooleanValue() const { return AsBoolean().value_or(false); }

private:
    std::string text_;
};

}  // namespace platform
