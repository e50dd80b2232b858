#include "game/tracking/remote_values.h"

#include "sdk/remote/remote_config_controller.h"

namespace game {

template <>
int RemoteValue<int>::Read() const {
    return sdk::RemoteConfigController::GetValue(key).AsInt().value_or(defaultValue);
}

template <>
bool RemoteValue<bool>::Read() const {
    return sdk::RemoteConfigController::GetValue(key).AsBoolean().value_or(defaultValue);
}

}  // namespace game
