#pragma once

/// The base of every popup, with the ways in which popups come and go.
///
///     void UIPopupRate::ShowPopup(bool doFadeIn) { SlideIn(doFadeIn); }
///     void UIPopupRate::HidePopup(bool doFadeOut) { ClearMark(); SlideOut(doFadeOut); }
///
/// A popup takes no input from the moment it starts to hide, nor while a rewarded ad that it asked for is open, so
/// each of its buttons acts once however fast it is pressed.

#include <functional>
#include <string>

#include "engine/time/tween.h"
#include "game/popups/ui_popup_controller.h"

namespace game {

class UIPopupBase : public Component {
public:
    static constexpr float kRestingY = 20;
    static constexpr float kAwayY = 1800;

    /// Activates the dim panel at whatever alpha it has, and lets the popup take input.
    virtual void ShowPopup(bool doFadeIn = true);
    /// Ends the popup's input.
    virtual void HidePopup(bool doFadeOut = true);
    /// Takes the popup away at once, with nothing that it has under way: neither the steps that follow its hiding nor
    /// any that would show it, or another popup, again. What it holds is settled first.
    void Dismiss();
    /// From a show until the start of the hide.
    [[nodiscard]] bool IsOpen() const { return open_; }

    PopupKind kind = PopupKind::None;
    /// The panel that slides.
    Ref<SceneObject> popupContent;
    /// Over the whole popup.
    Ref<CanvasGroup> canvasGroup;
    float timeShowPopup = 0.65f;
    float timeHidePopup = 0.65f;
    Ref<UIPopupController> popupCtr;

protected:
    using Step = std::function<void()>;
    enum class Dim { Used, Unused };

    /// Marks and activates the popup and slides it in. Give the result an `OnComplete` for what follows the slide.
    Tween SlideIn(bool doFadeIn, float restingY = kRestingY, float fromY = kAwayY);
    /// Slides the popup away. After the hide time the dim panel fades when asked, and `afterHide` runs.
    void SlideOut(bool doFadeOut, Step afterHide = {}, float toY = kAwayY);
    /// Marks and activates the popup and fades `canvasGroup` in.
    Tween FadeIn(bool doFadeIn, Dim dim = Dim::Used);
    /// Fades the popup out, and the dim panel with it when asked; then deactivates it and runs `afterHide`.
    void FadeOut(bool doFadeOut, Step afterHide = {});
    /// `HidePopup`, and `next` once the hide time has passed and the popup's own after-hide step has run.
    void HideThen(bool doFadeOut, Step next);

    /// For a popup that moves in a way of its own: marks it, activates it and lets it take input. No dim panel.
    void Open();
    void ClearMark() { Popups().showPopup = PopupKind::None; }
    [[nodiscard]] UIPopupController& Popups();

    /// Asks for a rewarded ad. With none ready nothing happens.
    void ShowRewardedAd(const std::string& placement, Step onRewarded);
    /// Runs as the popup is dismissed: a popup keeps here what it holds, and ends the work of scopes of its own.
    virtual void OnDismiss() {}

private:
    Routine AwaitRewardedAd();
    void SetOpen(bool open);
    void RefreshInput();
    /// `y`, or farther on that side when the screen is too tall for `y` to hide the panel.
    [[nodiscard]] float OffScreen(float y) const;

    /// Owns the movement under way, which the next one replaces.
    Scope movement_;
    bool open_ = false;
    bool awaitsAd_ = false;
};

}  // namespace game
