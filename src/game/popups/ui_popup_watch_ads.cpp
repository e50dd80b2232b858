/*
 * Offers the booster held in currentBoostType, which has to be set before the show. Both ways of
 * getting it, the ad and the coins, end in OnRewardedSuccess, which grants the booster and closes
 * the popup.
 */
#include "game/popups/ui_popup_watch_ads.h"

#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {

void UIPopupWatchAds::ShowPopup(bool doFadeIn) {
    const auto booster = static_cast<std::size_t>(currentBoostType);
    // The price is kept for the buy click, so the amount charged is the amount displayed.
    currentPrice_ = FactsOf(currentBoostType).price;
    // The checked access throws for a booster outside the table instead of reading past its end.
    itemIcon->sprite = itemIcons.at(booster);
    itemDescription->text = itemDescriptions.at(booster);
    itemPrice->text = std::to_string(currentPrice_);
    buyItemBtn->SetInteractable(PlayerData::Instance()->UserCoin() >= currentPrice_);
    SlideIn(doFadeIn);
    TrackAdOffer(AdOffer::Booster, AdOfferStep::Entered);
}

void UIPopupWatchAds::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [] { Manager::Instance()->SetIsGaming(true); });
}

void UIPopupWatchAds::ClosePopupClick() {
    PlaySound(TypeAudio::Eff_Button);
    TrackAdOffer(AdOffer::Booster, AdOfferStep::Declined);
    HidePopup();
}

void UIPopupWatchAds::ButtonRewardedVideoClickHandler() {
    TrackAdOffer(AdOffer::Booster, AdOfferStep::Accepted);
    ShowRewardedAd("ButtonRewardedVideoClick", [this] { OnRewardedSuccess(); });
    TrackLevelEvent("game_scene_rewarded_show_video", PlayerData::Instance()->CurrentLevelID());
}

void UIPopupWatchAds::ButtonBuyRewardedClickHandler() {
    PlayerData& player = *PlayerData::Instance();
    // The balance is compared again at the click, since the button only reflects the coins held at
    // the time of the show.
    if (player.UserCoin() < currentPrice_) return;
    PlaySound(TypeAudio::Eff_Coin);
    player.SetUserCoin(player.UserCoin() - currentPrice_);
    OnRewardedSuccess();
}

void UIPopupWatchAds::OnRewardedSuccess() {
    Manager::Instance()->SetRewardedVideoBoosterIngame(currentBoostType);
    // The ad reports back through a callback, by which time the popup may be closed. The booster
    // is granted either way.
    if (IsOpen()) HidePopup();
}

}  // namespace game
