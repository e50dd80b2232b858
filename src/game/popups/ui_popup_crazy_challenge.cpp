/*
 * Slides the offer in and out and reports its steps: shown and entered on opening, accepted when
 * the ad is requested, declined on closing. The challenge is set up from the ad's callback, not
 * from the click, and the popup hides right after.
 */
#include "game/popups/ui_popup_crazy_challenge.h"

#include "game/progress/challenge_manager.h"
#include "game/tracking/screen_events.h"

namespace game {

void UIPopupCrazyChallenge::ShowPopup(bool doFadeIn) {
    SlideIn(doFadeIn);
    TrackAdOffer(AdOffer::CrazyChallenge, AdOfferStep::Shown);
    TrackAdOffer(AdOffer::CrazyChallenge, AdOfferStep::Entered);
}

void UIPopupCrazyChallenge::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] { ClearMark(); });
}

void UIPopupCrazyChallenge::WatchAds() {
    TrackAdOffer(AdOffer::CrazyChallenge, AdOfferStep::Accepted);
    ShowRewardedAd("UnlockCrazyChallengeClick", [this] { MoveToCrazyChallenge(); });
}

void UIPopupCrazyChallenge::MoveToCrazyChallenge() {
    ChallengeManager::Instance()->SetupNewChallenge(true, true);
    HidePopup(true);
}

void UIPopupCrazyChallenge::OnClosePopupClick() {
    TrackAdOffer(AdOffer::CrazyChallenge, AdOfferStep::Declined);
    HidePopup(true);
}

}  // namespace game
