#pragma once

/// What the local implementations of the outside services share.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/lifetime.h"
#include "engine/host/settings.h"
#include "platform/prelude.h"

namespace platform {

/// Runs `answer` in a later frame, after the seconds that the setting `<service>.delay` gives.
void AnswerLater(std::string_view service, Owner owner, std::function<void()> answer);

/// A setting that holds a member's name.
template <class Enum>
[[nodiscard]] Enum EnumSetting(std::string_view path, Enum fallback) {
    return ParseEnum<Enum>(Settings::GetString(path)).value_or(fallback);
}

/// A setting that the built-in settings file leaves out, because the service that reads it works out its default then.
struct ComputedSetting {
    enum class Kind { Text, Switch };

    std::string key;
    Kind kind;
};

/// Every such setting of the local services, so that a settings file may set them.
[[nodiscard]] std::vector<ComputedSetting> ComputedSettings();

/// 32 hexadecimal digits.
[[nodiscard]] std::string RandomId();
/// The random id that this install keeps under a key of the store.
[[nodiscard]] std::string StoredId(std::string_view key);

}  // namespace platform
