/*
 * Each read asks the remote config by key; only the int specialization falls back to the default
 * beside its key, when the value yields no int.
 */
#include "game/tracking/remote_values.h"

#include "sdk/remote/remote_config_controller.h"

namespace game {

template <>
int RemoteValue<int>::Read() const {
    return sdk::RemoteConfigController::GetValue(key).AsInt().value_or(defaultValue);
}

bool RatingPromptEnabled() {
    return sdk::RemoteConfigController::GetValue(kRatingPromptEnabled.key).BooleanValue();
}

std::optional<std::int64_t> WinsBeforeRatingPrompt() {
    return sdk::RemoteConfigController::GetValue(kWinsBeforeRatingPrompt.key).AsLong();
}

}  // namespace game
