#pragma once

#include <functional>
#include <string>

#include "platform/social/social_login.h"
#include "sdk/kernel/base_service.h"

namespace sdk {

/// The social login service. It hands the access token to the game's callbacks and to nothing else, and stops game
/// time while the network's dialog covers the game.
class FacebookController : public BaseService {
public:
    /// Gives `loggedReadyCallback` the current token, or an empty text when nobody is logged in.
    void CheckPlayFab();
    void LoginWithFacebook();
    void LogOut();

    /// Hand the login state over at registration even when the login client had been initialised before.
    bool login = false;
    std::function<void(const std::string&)> loggedReadyCallback;
    /// Gets the token of a completed login.
    std::function<void(const std::string&)> onLoggingCallback;
    std::function<void()> loggedOutCallback;
    /// True after a login, false after a logout.
    std::function<void(bool)> loggedEvent;

protected:
    void Register() override;

private:
    void Activate();
    void OnInitAnswered();
    void OnLoginAnswered(const platform::LoginResult& result);
    Routine WatchLogout();

    platform::LoginResult result_;
    RoutineHandle logoutWatcher_;
};

}  // namespace sdk
