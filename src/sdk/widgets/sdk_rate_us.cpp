/*
 * Drives a popup whose star count goes from SetValue through the subscription made in OnCreate to
 * each star script, and from star.Value() to the rating actions. ShowRateUs and ShowFeedbackForm
 * keep one of the two panels active, and Close hides both before it runs the callbacks.
 */
#include "sdk/widgets/sdk_rate_us.h"

#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace sdk {
namespace {

Static<Ref<SdkRateUs>> instance;

}  // namespace

SdkRateUs* SdkRateUs::Instance() {
    return instance->Get();
}

void SdkRateUs::OnCreate() {
    *instance = this;
    star.Subscribe(this, [this](int stars) {
        for (const auto& script : starScripts) script->OnChanged(stars);
    });
    if (deactivateOnAwake) Object().SetActive(false);
}

void SdkRateUs::OnEnable() {
    // Set even when the number is the same as before: Reactive still notifies, which brings the
    // star scripts up to date.
    star.SetValue(starOnEnable);
    if (showRateUsOnEnable) ShowRateUs();
}

void SdkRateUs::ShowRateUs() {
    Object().SetActive(true);
    rateUs->SetActive(true);
    feedBack->SetActive(false);
}

void SdkRateUs::RateUs() {
    for (const auto& action : onRateUs) action->StartAction(star.Value());
}

void SdkRateUs::ShowFeedbackForm() {
    rateUs->SetActive(false);
    feedBack->SetActive(true);
}

void SdkRateUs::Close() {
    rateUs->SetActive(false);
    feedBack->SetActive(false);
    if (deactivateOnAwake) Object().SetActive(false);
    if (onCloseAction) onCloseAction();
    if (additionalCloseButton) additionalCloseButton->onClick();
}

}  // namespace sdk
