#pragma once

/// What the SDK needs of a social network's login. Callbacks come on the main thread while their owner lasts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/prelude.h"

namespace platform {

struct AccessToken {
    std::string userId;
    /// A secret: never log or store it.
    std::string tokenString;
};

struct LoginResult {
    bool cancelled = false;
    std::string error;
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    /// `onGameShown` hears false when the network's own dialog covers the game, and true when that has gone.
    virtual void Init(Owner owner, std::function<void()> onInitialized, std::function<void(bool)> onGameShown) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Owner owner,
                                          std::function<void(const LoginResult&)> answer) = 0;
    /// May take a while to show in `CurrentAccessToken`.
    virtual void LogOut() = 0;
    /// None while nobody is logged in.
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};

}  // namespace platform
