/*
 * Covers the screen around an ad by fading a canvas group and taking the pointer. The caller runs
 * LoadingIn() before the ad and LoadingOut() after it. Showing the object also starts a timer that
 * hides it if LoadingOut() never comes.
 */
#include "sdk/overlays/loading_transition.h"

#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace sdk {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kForceHideMargin = 1;

Static<Ref<LoadingTransition>> instance;

Routine Fade(Ref<CanvasGroup> group, float from, float to) {
    for (float time = 0; time < kFadeTime;) {
        time += Time::UnscaledDeltaTime();
        co_await NextFrame();
        // The group may have been destroyed while the routine was suspended, so it is tested after
        // each wait.
        if (group) group->SetAlpha(Lerp(from, to, time / kFadeTime));
    }
}

}  // namespace

LoadingTransition* LoadingTransition::Instance() {
    return instance->Get();
}

void LoadingTransition::OnCreate() {
    CheckRegister();
    if (!loadingAds && !Object().Children().empty()) loadingAds = Object().Children().front().get();
}

void LoadingTransition::CheckRegister() {
    // The first call registers the curtain, whether it comes from OnCreate() or from outside.
    // Later calls do nothing.
    if (!std::exchange(register_, true)) Register();
}

void LoadingTransition::Register() {
    *instance = this;
    graphicRaycaster->sortingOrder = kSortingOrder;
    Hide();
    Object().KeepAcrossScenes();
}

void LoadingTransition::Show(int /*index*/) {
    Object().SetActive(true);
}

void LoadingTransition::Hide() {
    Object().SetActive(false);
}

bool LoadingTransition::isShowing() const {
    return Object().IsActiveSelf();
}

void LoadingTransition::OnEnable() {
    // With a delay of 1 second the curtain hides itself after 2 * 1 + 1 = 3 seconds.
    if (!TurnOffForceHide) StartRoutine(ForceHide());
}

// An ad that never reports back must not leave the player behind the curtain.
Routine LoadingTransition::ForceHide() {
    // Reckoned in double, as twice the largest float would not fit in one.
    co_await RealSeconds(2.0 * delay_after_in_load_before_ads.Value() + kForceHideMargin);
    Hide();
}

Routine LoadingTransition::LoadingIn(int index) {
    if (loadingAds) loadingAds->SetActive(true);
    Show(index);
    canvasGroup->SetAlpha(0);
    graphicRaycaster->takesPointer = true;
    // Without the fade the curtain stays at alpha 0: it blocks touches unseen, and the caller goes
    // on without a wait.
    if (!fadeIn || !showLoadingAds) co_return;
    // Read before the fade, so that no member is needed after the routine has been suspended.
    const float delay = delay_after_in_load_before_ads.Value();
    co_await Fade(canvasGroup, 0, 1);
    co_await RealSeconds(delay);
}

Routine LoadingTransition::LoadingOut(std::function<void()> actionAfterShow) {
    // Tells after each suspension, and after the action, whether the curtain still exists.
    const Ref<LoadingTransition> self = this;
    const Wait pause = fadeOut ? RealSeconds(delay_after_ads_to_action.Value()) : EndOfFrame();
    co_await pause;
    // Runs even if the curtain is gone, so the caller's flow goes on.
    if (actionAfterShow) actionAfterShow();
    if (!self) co_return;
    graphicRaycaster->takesPointer = false;
    if (fadeOut && showLoadingAds) co_await Fade(canvasGroup, 1, 0);
    if (self) Hide();
}

}  // namespace sdk
