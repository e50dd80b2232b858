#pragma once

/// The typed parameters of analytics events. The game's kind and the records' kind differ in how a boolean and a
/// float reach the backend.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "platform/analytics/analytics_client.h"
#include "sdk/analytics/vocabulary.h"

namespace sdk {

/// What the two kinds share. Only the value that matches `type` is set.
class BaseLogParameter {
public:
    NAMED_MEMBER_ENUM(ParamType, BooleanType, StringType, IntType, FloatType);
    /// In the order of `ParamType`.
    using Value = std::variant<bool, std::string, int, float>;

    /// Carried along; nothing sorts by it.
    [[nodiscard]] int order() const { return order_; }
    [[nodiscard]] const std::string& stringValue() const { return stringValue_; }
    [[nodiscard]] bool boolValue() const { return boolValue_; }
    [[nodiscard]] int intValue() const { return intValue_; }
    [[nodiscard]] float floatValue() const { return floatValue_; }
    [[nodiscard]] const std::string& stringKey() const { return Param.name; }

    ParamType type;
    /// What the analytics client gets.
    platform::AnalyticsParameter Param;

protected:
    BaseLogParameter(AnalyticsName name, const Value& value, int order);
    BaseLogParameter(AnalyticsName name, bool boolValue, int intValue, float floatValue, std::string stringValue,
                     ParamType type);

private:
    int order_ = 0;
    std::string stringValue_;
    bool boolValue_ = false;
    int intValue_ = 0;
    float floatValue_ = 0;
};

/// Sends a boolean as "True" or "False", and a float as a number.
class LogParameter : public BaseLogParameter {
public:
    LogParameter(AnalyticsName name, const Value& value, int order = 0);
};

using LogParameters = std::vector<LogParameter>;

namespace Vorel {

/// Sends a boolean as "true" or "false", and a float as text.
class LogParameter : public BaseLogParameter {
public:
    LogParameter(AnalyticsName name, const Value& value, int order = 0);
    LogParameter(AnalyticsName name, bool boolValue, int intValue, float floatValue, std::string stringValue,
                 ParamType type);

    [[nodiscard]] std::string GetValueAsString() const;
    /// "level:Int:4"
    [[nodiscard]] std::string GetDisplay() const;
    /// "level:4"
    [[nodiscard]] std::string GetDisplayMinify() const;
    /// "IntType:4"
    [[nodiscard]] std::string GetLog() const;

private:
    void BuildParam();
    [[nodiscard]] std::string DisplayValue() const;
};

using LogParameters = std::vector<LogParameter>;

}  // namespace Vorel

/// The shortest text that reads back as the same float, with a point whatever the locale.
[[nodiscard]] std::string FloatText(float value);

template <class Parameter>
[[nodiscard]] platform::AnalyticsParameters ClientParameters(const std::vector<Parameter>& parameters) {
    platform::AnalyticsParameters converted;
    converted.reserve(parameters.size());
    for (const BaseLogParameter& parameter : parameters) converted.push_back(parameter.Param);
    return converted;
}

}  // namespace sdk
