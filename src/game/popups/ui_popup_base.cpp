/*
 * Moves popups in and out and decides when they take input. Each show or hide passes through
 * SetOpen, which ends the work in movement_ before a new movement starts there. Input needs both
 * an open popup and no awaited ad, and RefreshInput is run whenever either changes.
 */
#include "game/popups/ui_popup_base.h"

#include <cmath>

#include "engine/ui/widgets.h"
#include "game/flow/game_ads.h"

namespace game {
namespace {

/// For ribbons and close buttons, which stand out of a panel.
constexpr float kOverhang = 120;

}  // namespace

UIPopupController& UIPopupBase::Popups() {
    if (!popupCtr) popupCtr = UIPopupController::Instance();
    return *popupCtr;
}

void UIPopupBase::ShowPopup(bool /*doFadeIn*/) {
    Popups().panelPopup->SetActive(true);
    SetOpen(true);
}

void UIPopupBase::HidePopup(bool /*doFadeOut*/) {
    SetOpen(false);
}

void UIPopupBase::Dismiss() {
    // Runs first, so that a popup can settle what it holds before its pending steps are dropped.
    OnDismiss();
    EndOwnedWork();
    SetOpen(false);
    Object().SetActive(false);
}

void UIPopupBase::Open() {
    Popups().showPopup = kind;
    Object().SetActive(true);
    SetOpen(true);
    canvasGroup->SetAlpha(1);
    canvasGroup->blocksPointer = true;
}

Tween UIPopupBase::SlideIn(bool doFadeIn, float restingY, float fromY) {
    // The qualified name avoids virtual dispatch. Overrides of ShowPopup call SlideIn, so a
    // virtual call would recurse without end.
    UIPopupBase::ShowPopup(doFadeIn);
    Open();
    if (doFadeIn) Popups().FadeInPanelBG();
    popupContent->SetAnchoredPosition({0, OffScreen(fromY)});
    return TweenAnchoredMove(movement_, *popupContent, {0, restingY}, timeShowPopup).SetEase(Ease::OutBack);
}

void UIPopupBase::SlideOut(bool doFadeOut, Step afterHide, float toY) {
    UIPopupBase::HidePopup(doFadeOut);
    TweenAnchoredMove(movement_, *popupContent, {0, OffScreen(toY)}, timeHidePopup).SetEase(Ease::InBack);
    // Owned by movement_, so a popup shown again before the hide time is up is not made invisible
    // by the old step.
    DelayedCall(movement_, timeHidePopup, [this, doFadeOut, afterHide = std::move(afterHide)] {
        // A window that grows later must not bring the panel back into view.
        canvasGroup->SetAlpha(0);
        canvasGroup->blocksPointer = false;
        if (doFadeOut) Popups().FadeOutPanelBG();
        if (afterHide) afterHide();
    });
}

Tween UIPopupBase::FadeIn(bool doFadeIn, Dim dim) {
    if (dim == Dim::Used) {
        UIPopupBase::ShowPopup(doFadeIn);
        if (doFadeIn) Popups().FadeInPanelBG();
    }
    Open();
    canvasGroup->SetAlpha(0);
    return TweenFade(movement_, *canvasGroup, 1, timeShowPopup);
}

void UIPopupBase::FadeOut(bool doFadeOut, Step afterHide) {
    UIPopupBase::HidePopup(doFadeOut);
    if (doFadeOut) Popups().FadeOutPanelBG();
    // Unlike SlideOut, this deactivates the object, and the dim panel has been fading alongside
    // rather than afterwards.
    TweenFade(movement_, *canvasGroup, 0, timeHidePopup).OnComplete([this, afterHide = std::move(afterHide)] {
        Object().SetActive(false);
        if (afterHide) afterHide();
    });
}

void UIPopupBase::HideThen(bool doFadeOut, Step next) {
    HidePopup(doFadeOut);
    // Owned by the popup rather than movement_, so a movement started in the meantime does not
    // cancel it.
    DelayedCall(this, timeHidePopup, std::move(next));
}

void UIPopupBase::ShowRewardedAd(const std::string& placement, Step onRewarded) {
    ads::ShowRewarded(placement, this, std::move(onRewarded));
    Routines::Start(this, AwaitRewardedAd());
}

Routine UIPopupBase::AwaitRewardedAd() {
    // With no ad open the loop below ends at once and input returns.
    awaitsAd_ = true;
    RefreshInput();
    while (ads::IsRewardedOpen()) co_await NextFrame();
    awaitsAd_ = false;
    RefreshInput();
}

void UIPopupBase::SetOpen(bool open) {
    movement_.End();
    open_ = open;
    RefreshInput();
}

void UIPopupBase::RefreshInput() {
    canvasGroup->interactable = open_ && !awaitsAd_;
}

float UIPopupBase::OffScreen(float y) const {
    // Half the screen plus half the panel puts a centred panel just outside. With heights 2400 and
    // 1400 that is 1900, or 2020 with the overhang, so 1800 becomes 2020 and -1800 becomes -2020.
    const float clear = (Object().Size().y + popupContent->Size().y) / 2 + kOverhang;
    return std::copysign(std::max(std::abs(y), clear), y);
}

}  // namespace game
