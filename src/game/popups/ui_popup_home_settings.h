#pragma once

/// The home screen's settings: the three switches, and the ways to the rating, the policy and out of the game.

#include "game/popups/ui_popup_with_switches.h"

namespace game {

class UIPopupHomeSettings final : public UIPopupWithSwitches {
public:
    void ShowPopup(bool doFadeIn) override;
    /// Leaves the mark set.
    void HidePopup(bool doFadeOut) override { SlideOut(doFadeOut); }

    void ClosePopupClick();
    void RateBtnClick() { GiveWayTo(PopupKind::Rate); }
    void OpenPolicyPopup() { GiveWayTo(PopupKind::Policy); }
    void QuitBtnClick();

private:
    /// The screen stays dimmed in between.
    void GiveWayTo(PopupKind next);
};

}  // namespace game
