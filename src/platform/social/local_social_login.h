#pragma once

#include "engine/core/signal.h"
#include "platform/social/social_login.h"

namespace platform {

/// Logs the player in to a profile on this machine. The login is remembered; its token is made anew for each run.
class LocalSocialLogin final : public SocialLogin {
public:
    void Init(Owner owner, std::function<void()> onInitialized, std::function<void(bool)> onGameShown) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Owner owner,
                                  std::function<void(const LoginResult&)> answer) override;
    void LogOut() override;
    [[nodiscard]] std::optional<AccessToken> CurrentAccessToken() const override { return token_; }

private:
    LoginResult FinishLogin();
    void IssueToken();

    Scope work_;
    Signal<bool> onGameShown_;
    std::optional<AccessToken> token_;
    bool initialized_ = false;
};

}  // namespace platform
