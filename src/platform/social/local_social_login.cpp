/*
 * Plays a social login against the preferences, with each answer delayed through AnswerLater. A
 * stored flag remembers the login between runs, while the token lives in memory and is issued by a
 * login or by Init. Delayed work belongs to work_, not to the caller, so the state is updated even
 * if the caller has gone; only the callback depends on the owner.
 */
#include "platform/social/local_social_login.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "platform/local_service.h"
#include "platform/task_outcome.h"

namespace platform {
namespace {

constexpr std::string_view kLoggedInKey = "local_social_logged_in";

}  // namespace

void LocalSocialLogin::Init(Owner owner, std::function<void()> onInitialized, std::function<void(bool)> onGameShown) {
    onGameShown_.Connect(owner, std::move(onGameShown));
    AnswerLater("social", work_, [this, owner, onInitialized = std::move(onInitialized)] {
        initialized_ = Settings::GetBool("social.available", true);
        // A login remembered from an earlier run gets its token before the caller hears of the
        // initialisation.
        if (initialized_ && Prefs::HasKey(kLoggedInKey)) IssueToken();
        if (owner.IsAlive()) onInitialized();
    });
}

void LocalSocialLogin::ActivateApp() {
    Log::Info("Social login: app activated");
}

// The local profile has nothing to protect, so every permission is granted.
void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, Owner owner,
                                                std::function<void(const LoginResult&)> answer) {
    onGameShown_(false);
    AnswerLater("social", work_, [this, owner = std::move(owner), answer = std::move(answer)] {
        // Comes before the answer, so the game counts as shown again when the caller reacts.
        onGameShown_(true);
        const LoginResult result = FinishLogin();
        if (owner.IsAlive()) answer(result);
    });
}

LoginResult LocalSocialLogin::FinishLogin() {
    if (!initialized_) return {.error = "The social login is not initialised"};
    const TaskOutcome outcome = EnumSetting("social.loginOutcome", TaskOutcome::Completed);
    if (outcome == TaskOutcome::Cancelled) return {.cancelled = true};
    if (outcome == TaskOutcome::Faulted) return {.error = "The settings refuse the login"};
    Prefs::SetInt(kLoggedInKey, 1);
    IssueToken();
    return {};
}

void LocalSocialLogin::IssueToken() {
    // The user id is stored and stays the same between runs; the token is random each time.
    token_ = {StoredId("local_social_user_id"), RandomId()};
}

void LocalSocialLogin::LogOut() {
    // Forgotten at once, though the token lasts until the delayed answer.
    Prefs::DeleteKey(kLoggedInKey);
    AnswerLater("social", work_, [this] { token_.reset(); });
}

}  // namespace platform
