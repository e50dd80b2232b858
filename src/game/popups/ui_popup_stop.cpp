/*
 * Pauses the level by clearing the gaming flag on show and sets the flag again through the step
 * given to SlideOut. Restarting and going home share one exit, which requests an interstitial and
 * hides the popup before the chosen step runs.
 */
#include "game/popups/ui_popup_stop.h"

#include "game/flow/game_ads.h"
#include "game/flow/manager.h"
#include "game/screens/shop_manager.h"
#include "game/sound/sound_manager.h"

namespace game {

void UIPopupStop::ShowPopup(bool doFadeIn) {
    Manager& manager = *Manager::Instance();
    // This also stops a second show during a pause, as the flag is already false then.
    if (!manager.IsGaming()) return;
    manager.SetIsGaming(false);
    CheckSettings();
    SlideIn(doFadeIn);
}

void UIPopupStop::HidePopup(bool doFadeOut) {
    ClearMark();
    SlideOut(doFadeOut, [] { Manager::Instance()->SetIsGaming(true); });
}

void UIPopupStop::ContinueClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup();
}

void UIPopupStop::RestartClick() {
    Leave([] { Manager::Instance()->RestartLevel(); });
}

void UIPopupStop::HomeClick() {
    // Progress is saved before the exit begins, while the level has not been left yet.
    ControllerLevel::Instance()->CallSaveData(true);
    Leave([] { Manager::Instance()->LeaveLevel(); });
}

void UIPopupStop::Leave(Step next) {
    ads::ShowInterstitial("BtnQuitLevel");
    PlaySound(TypeAudio::Eff_Button);
    HideThen(true, std::move(next));
}

void UIPopupStop::ThemeClick() {
    PlaySound(TypeAudio::Eff_Button);
    ShopManager::Instance()->OpenShopUI();
}

}  // namespace game
