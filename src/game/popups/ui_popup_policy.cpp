/*
 * Puts the text back to its starting position on each opening. Closing hides the popup at once and
 * reopens the settings after timeShowPopup.
 */
#include "game/popups/ui_popup_policy.h"

#include "engine/scene/scene_object.h"
#include "game/sound/sound_manager.h"

namespace game {

void UIPopupPolicy::ShowPopup(bool doFadeIn) {
    contentPolicy->SetAnchoredPosition({});
    SlideIn(doFadeIn);
}

void UIPopupPolicy::HidePopup(bool doFadeOut) {
    ClearMark();
    SlideOut(doFadeOut);
}

void UIPopupPolicy::ClosePolicyPopup() {
    HidePopup(false);
    PlaySound(TypeAudio::Eff_Button);
    DelayedCall(this, timeShowPopup, [this] { Popups().DoShowPopup(PopupKind::HomeSettings, false); });
}

}  // namespace game
