#pragma once

/// The pause popup: the three switches, and the ways on from a paused level.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupStop final : public UIPopupBase {
public:
    /// Only while a level is being played.
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;

    void ContinueClick();
    void RestartClick();
    void HomeClick();
    void ThemeClick();
    void ToggleMusic(bool value);
    void ToggleSound(bool value);
    void ToggleVibration(bool value);
    /// Sets the switches from the stored values.
    void CheckSettings();

    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    Ref<Toggle> vibrationToggle;

private:
    void Leave(Step next);
};

}  // namespace game
