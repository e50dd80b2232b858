#pragma once

/// Stored values that follow a remote key: read after a fetch has ended, they take its value over and keep it for
/// later launches. They are stored under the key's own name, and the default is never written.

#include <string>
#include <utility>
#include <vector>

#include "sdk/prelude.h"
#include "sdk/remote/remote_config_key.h"

namespace sdk {

/// Defined for the five types below.
template <class T>
class PlayerPrefRemote {
public:
    PlayerPrefRemote(std::string key, T defaultValue) : key(std::move(key)), value(std::move(defaultValue)) {}
    PlayerPrefRemote(RemoteConfigKey key, T defaultValue) : PlayerPrefRemote(EnumName(key), std::move(defaultValue)) {}

    /// A remote value of another type is not taken over.
    [[nodiscard]] T Value() const;
    /// The stored value or the default, without a look at the remote one.
    [[nodiscard]] T SavedData() const;
    void SetSavedData(const T& data) const;

    std::string key;
    /// The default.
    T value;
};

using PlayerPrefRemoteInt = PlayerPrefRemote<int>;
using PlayerPrefRemoteBool = PlayerPrefRemote<bool>;
/// Ignores a change of 0.001 or less.
using PlayerPrefRemoteFloat = PlayerPrefRemote<float>;
/// Follows only a fetch that has succeeded, and keeps the remote text as it came.
using PlayerPrefRemoteArrayInt = PlayerPrefRemote<std::vector<int>>;

class PlayerPrefRemoteString final : public PlayerPrefRemote<std::string> {
public:
    using PlayerPrefRemote::PlayerPrefRemote;

    [[nodiscard]] std::string DefaultValueWhenEmpty() const;
};

}  // namespace sdk
