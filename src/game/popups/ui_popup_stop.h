#pragma once

/// The pause popup: the three switches, and the ways on from a paused level.

#include "game/popups/ui_popup_with_switches.h"

namespace game {

class UIPopupStop final : public UIPopupWithSwitches {
public:
    /// Only while a level is being played.
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;

    void ContinueClick();
    void RestartClick();
    void HomeClick();
    void ThemeClick();

private:
    void Leave(Step next);
};

}  // namespace game
