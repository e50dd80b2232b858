#pragma once

/// The bases that give a record its leading parameters: the level, the phase and the mode.

#include <initializer_list>
#include <limits>
#include <string>

#include "sdk/analytics/base_vorel_analytic_log.h"

namespace sdk {

/// A level, phase or score that is not sent.
inline constexpr int kUnset = std::numeric_limits<int>::min();

/// A parameter of a record's list, and whether it is sent this time.
struct RecordParameter {
    AnalyticsName name;
    Vorel::LogParameter::Value value;
    bool sent = true;
};

/// A text that is left out while it is empty.
[[nodiscard]] RecordParameter WhenSet(AnalyticsName name, const std::string& text);

/// `leading`, and then those of `own` that are sent.
[[nodiscard]] Vorel::LogParameters Appended(Vorel::LogParameters leading, std::initializer_list<RecordParameter> own);

struct VorelLogBasic : BaseVorelAnalyticLog {
    [[nodiscard]] virtual Parameters BaseLogs() const;

    int level = kUnset;
    int phase = kUnset;

protected:
    /// The text for the user property "level".
    [[nodiscard]] virtual std::string SetUserPropertyLevel() { return std::to_string(ParameterLevelValue()); }
    [[nodiscard]] virtual int ParameterLevelValue() const { return level; }

    /// The leading parameters, and then the record's own.
    [[nodiscard]] Parameters With(std::initializer_list<RecordParameter> own) const {
        return Appended(BaseLogs(), own);
    }
};

struct VorelLogBasicMode : VorelLogBasic {
    [[nodiscard]] Parameters BaseLogs() const override;

    std::string mode = kClassicMode;
};

}  // namespace sdk
