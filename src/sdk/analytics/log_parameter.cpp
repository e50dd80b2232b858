/*
 * Turns a typed value into the form the analytics client receives, and into text for logs. The
 * base constructor records the type and fills `Param` for strings and integers; the derived
 * constructors then overwrite it for the types they send differently. `Param` is therefore
 * complete once construction ends, and later code only copies it.
 */
#include "sdk/analytics/log_parameter.h"

#include <array>

#include <fmt/core.h>

#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

const char* TypeLabel(BaseLogParameter::ParamType type) {
    // The order must follow `ParamType`, whose number is the index. A number outside the table
    // makes `at` throw.
    constexpr std::array kLabels{"Boolean", "String", "Int", "Float"};
    return kLabels.at(static_cast<std::size_t>(type));
}

template <class T>
T ValueOrZero(const BaseLogParameter::Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

}  // namespace

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

// The variant's index becomes the type, so both must list their types in the same order: an int 4
// has index 2, which is IntType. The other three values are filled with zero, false or empty text.
BaseLogParameter::BaseLogParameter(AnalyticsName name, const Value& value, int order)
    : BaseLogParameter(std::move(name), ValueOrZero<bool>(value), ValueOrZero<int>(value), ValueOrZero<float>(value),
                       ValueOrZero<std::string>(value), static_cast<ParamType>(value.index())) {
    order_ = order;
}

// `Param` is declared before stringValue_ and so is initialized first. It copies the text before
// the next member moves it away; swapping the declarations would leave `Param` with a moved-from
// string. For booleans and floats it holds only this text until a derived constructor sets it.
BaseLogParameter::BaseLogParameter(AnalyticsName name, bool boolValue, int intValue, float floatValue,
                                   std::string stringValue, ParamType type)
    : type(type),
      Param{std::move(name.text), stringValue},
      stringValue_(std::move(stringValue)),
      boolValue_(boolValue),
      intValue_(intValue),
      floatValue_(floatValue) {
    if (type == ParamType::IntType) Param.value = std::int64_t{intValue};
}

LogParameter::LogParameter(AnalyticsName name, const Value& value, int order)
    : BaseLogParameter(std::move(name), value, order) {
    if (type == ParamType::BooleanType) Param.value = BoolText(boolValue());
    if (type == ParamType::FloatType) Param.value = double{floatValue()};
}

namespace Vorel {

LogParameter::LogParameter(AnalyticsName name, const Value& value, int order)
    : BaseLogParameter(std::move(name), value, order) {
    BuildParam();
}

LogParameter::LogParameter(AnalyticsName name, bool boolValue, int intValue, float floatValue, std::string stringValue,
                           ParamType type)
    : BaseLogParameter(std::move(name), boolValue, intValue, floatValue, std::move(stringValue), type) {
    BuildParam();
}

// Integers keep the 64-bit number from the base. Booleans and floats become text, so 0.5 is sent
// as a string here but as a double by the game's kind.
void LogParameter::BuildParam() {
    if (type != ParamType::IntType) Param.value = GetValueAsString();
}

std::string LogParameter::GetValueAsString() const {
    switch (type) {
        case ParamType::BooleanType:
            return boolValue() ? "true" : "false";
        case ParamType::IntType:
            return std::to_string(intValue());
        case ParamType::FloatType:
            return FloatText(floatValue());
        case ParamType::StringType:
            break;
    }
    return stringValue();
}

// Booleans are shown with a capital although they are sent in lower case: a true `success` is
// displayed as "success:True" and sent as "true".
std::string LogParameter::DisplayValue() const {
    return type == ParamType::BooleanType ? BoolText(boolValue()) : GetValueAsString();
}

std::string LogParameter::GetDisplay() const {
    return fmt::format("{}:{}:{}", stringKey(), TypeLabel(type), DisplayValue());
}

std::string LogParameter::GetDisplayMinify() const {
    return fmt::format("{}:{}", stringKey(), DisplayValue());
}

std::string LogParameter::GetLog() const {
    return fmt::format("{}Type:{}", TypeLabel(type), DisplayValue());
}

}  // namespace Vorel
}  // namespace sdk
