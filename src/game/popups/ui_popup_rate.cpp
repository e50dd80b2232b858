/*
 * Chooses what comes after the prompt by the game's state: in InGame the win popup follows either
 * button. Elsewhere closing leads back to the settings, while rating just hides the popup.
 */
#include "game/popups/ui_popup_rate.h"

#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/kt_ad_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

bool FollowsAWin() {
    return Manager::Instance()->State() == Manager::GameState::InGame;
}

}  // namespace

void UIPopupRate::HidePopup(bool doFadeOut) {
    ClearMark();
    SlideOut(doFadeOut);
}

void UIPopupRate::RateBtnClick() {
    TrackEvent("rating_submit");
    // Recorded before the rating call; CheckShowRating prompts only while this value is 0.
    PlayerData::SetValueRate();
    KT_AdManager::Rate();
    if (FollowsAWin()) {
        HideThen(false, [this] { Popups().DoShowPopup(PopupKind::Win, true); });
    } else {
        HidePopup(true);
    }
}

void UIPopupRate::CloseRatePopup() {
    HidePopup(false);
    PlaySound(TypeAudio::Eff_Button);
    DelayedCall(this, timeShowPopup, [this] {
        // The state is read when the delay has run out, not at the click.
        if (FollowsAWin()) {
            Popups().DoShowPopup(PopupKind::Win, true);
        } else {
            Popups().DoShowPopup(PopupKind::HomeSettings, false);
        }
    });
}

}  // namespace game
