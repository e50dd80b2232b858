/*
 * Slides in a card above a dimming image that it fades itself, and on hiding gives the screen back
 * to the win popup.
 */
#include "game/popups/ui_popup_unlock_challenge.h"

#include "engine/ui/widgets.h"
#include "game/popups/ui_win_popup.h"
#include "game/sound/sound_manager.h"

namespace game {

void UIPopupUnlockChallenge::ShowPopup(bool doFadeIn) {
    SlideIn(doFadeIn);
    // The alpha is cleared before activation, so the image cannot appear at an old strength.
    bgTop->color.a = 0;
    bgTop->Object().SetActive(true);
    TweenFade(this, *bgTop, UIPopupController::kDimAlpha, UIPopupController::kDimFadeTime);
}

void UIPopupUnlockChallenge::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] {
        TweenFade(this, *bgTop, 0, UIPopupController::kDimFadeTime).OnComplete([this] {
            bgTop->Object().SetActive(false);
        });
    });
    Popups().showPopup = PopupKind::Win;
    // The win popup leaves its buttons at scale 0 when it opens this card, so they have to be
    // brought in from here.
    Popups().GetPopup<UIWinPopup>(PopupKind::Win)->ShowButtonScale();
}

void UIPopupUnlockChallenge::MoveToChallenge() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup(false);
}

}  // namespace game
