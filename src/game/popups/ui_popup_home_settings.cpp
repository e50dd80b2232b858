/*
 * Calls CheckSettings before each slide-in, and gives way to the rating or policy popup by hiding
 * first and opening the next one without a fade.
 */
#include "game/popups/ui_popup_home_settings.h"

#include "engine/host/application.h"
#include "game/sound/sound_manager.h"

namespace game {

void UIPopupHomeSettings::ShowPopup(bool doFadeIn) {
    CheckSettings();
    SlideIn(doFadeIn);
}

void UIPopupHomeSettings::ClosePopupClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup(true);
}

void UIPopupHomeSettings::QuitBtnClick() {
    Application::Quit();
}

void UIPopupHomeSettings::GiveWayTo(PopupKind next) {
    HideThen(false, [this, next] { Popups().DoShowPopup(next, false); });
}

}  // namespace game
