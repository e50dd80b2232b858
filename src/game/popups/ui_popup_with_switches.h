#pragma once

/// The base of the popups that hold the music, sound and vibration switches.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupWithSwitches : public UIPopupBase {
public:
    void ToggleMusic(bool value);
    void ToggleSound(bool value);
    void ToggleVibration(bool value);
    /// Sets the switches from the stored values.
    void CheckSettings();

    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    Ref<Toggle> vibrationToggle;
};

}  // namespace game
