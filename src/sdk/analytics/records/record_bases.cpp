/*
 * Builds the leading parameters of a record in a fixed order, level, phase and then mode, and
 * leaves out those that are not set.
 */
#include "sdk/analytics/records/record_bases.h"

namespace sdk {

RecordParameter WhenSet(AnalyticsName name, const std::string& text) {
    return {std::move(name), text, !text.empty()};
}

Vorel::LogParameters Appended(Vorel::LogParameters leading, std::initializer_list<RecordParameter> own) {
    for (const RecordParameter& parameter : own) {
        if (parameter.sent) leading.emplace_back(parameter.name, parameter.value);
    }
    return leading;
}

Vorel::LogParameters VorelLogBasic::BaseLogs() const {
    // `kUnset` is negative, so an unset level or phase fails the `>= 0` test. Level 7 goes out as
    // the text "7", phase 1 as a number.
    return Appended({}, {{"level", std::to_string(ParameterLevelValue()), ParameterLevelValue() >= 0},
                         {"phase", phase, phase >= 0}});
}

Vorel::LogParameters VorelLogBasicMode::BaseLogs() const {
    return Appended(VorelLogBasic::BaseLogs(), {WhenSet("mode", mode)});
}

}  // namespace sdk
