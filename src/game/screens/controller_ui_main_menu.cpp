/*
 * Fills the home screen from the player's progress and sends each button to its place. OnCreate
 * wires the buttons and the coin count once; RefreshHomeUI has to be called whenever level,
 * challenge or spins may have changed, since only the coins follow by event. Handlers play the
 * click sound, then hand over to a manager or popup, some with a tracking event. The challenge
 * countdown is pushed in from outside through UpdateChallengeTime.
 */
#include "game/screens/controller_ui_main_menu.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"
#include "game/progress/challenge_manager.h"
#include "game/screens/map_manager.h"
#include "game/screens/shop_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {

void ControllerUIMainMenu::OnCreate() {
    using Self = ControllerUIMainMenu;
    ButtonPlay->onClick.Wire(*this, &Self::ButtonPlayClickHandler);
    ButtonMap->onClick.Wire(*this, &Self::ButtonMapClickHandler);
    ButtonCloseMap->onClick.Wire(*this, &Self::ButtonCloseMapClickHandler);
    ButtonChallengeMap->onClick.Wire(*this, &Self::ButtonChallengeMapClickHandler);
    ButtonCloseChallengeMap->onClick.Wire(*this, &Self::ButtonCloseChallengeMapCLickHandler);
    ButtonShop->onClick.Wire(*this, &Self::ButtonShopClickHandler);
    ButtonLuckyDraw->onClick.Wire(*this, &Self::ButtonLuckyDrawClickHandler);
    ButtonSettings->onClick.Wire(*this, &Self::ButtonSettingsClickHandler);
    // Stays until UpdateChallengeTime first writes a time.
    TextChallengeTime->text = "Locked";

    PlayerData::Instance()->onAmountChanged.Wire(*this, &Self::ShowCoins);
    // The event speaks only of changes, so the first value is shown by hand.
    ShowCoins();
}

void ControllerUIMainMenu::ShowCoins() {
    TextUserCoin->text = std::to_string(PlayerData::Instance()->UserCoin());
}

void ControllerUIMainMenu::RefreshHomeUI() {
    PlayerData& player = *PlayerData::Instance();
    currentLevel->text = fmt::format("Level {}", player.FrontierLevelID());
    // With no land for the level, the name and picture shown before are kept.
    if (const StarMapData* land = Manager::Instance()->GetStarMapData(player.FrontierLevelID())) {
        currentLandName->text = land->name;
        currentLandImg->sprite = MapManager::LoadLandSprite(land->id, true);
    }
    ButtonChallengeMap->SetInteractable(ChallengeManager::Instance()->IsChallengeUnlocked());

    // Comes before SpinToday is read, so that the count compared with the daily limit is up to
    // date.
    player.RefreshSpinTime();
    const bool hasSpins = player.SpinToday() < GameDefine::SPIN_DAILY_COUNT;
    ButtonLuckyDraw->SetInteractable(hasSpins);
    luckyDrawBtnAnim->SetEnabled(hasSpins);
    // Back to the resting pose, which a disabled animator then holds.
    luckyDrawBtnAnim->Restart();
}

void ControllerUIMainMenu::UpdateChallengeTime(double remainingTime) {
    // A hidden text is not updated and keeps its old time until the next call that finds it
    // visible.
    if (!TextChallengeTime->Object().IsActiveInHierarchy()) return;
    const auto seconds = static_cast<std::int64_t>(remainingTime);
    // Whole seconds only: 3725.8 reads 01:02:05.
    TextChallengeTime->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

void ControllerUIMainMenu::ButtonPlayClickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    PlayerData& player = *PlayerData::Instance();
    const CurrentLevelData& unfinished = player.CurrentUserLevel();
    // An unfinished level goes first: saved at 12 with the frontier at 15, play resumes 12. The id
    // is set before StartLevel, which takes no argument.
    player.SetCurrentLevelID(unfinished.hasData ? unfinished.levelID : player.FrontierLevelID());
    Manager::Instance()->StartLevel();
}

void ControllerUIMainMenu::ButtonMapClickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    Manager::Instance()->OpenMapSelect();
    TrackEvent("campaign_map_screen");
}

void ControllerUIMainMenu::ButtonCloseMapClickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    MapManager::Instance()->CloseMapSelect();
    Manager::Instance()->OpenMainMenu(false);
}

void ControllerUIMainMenu::ButtonChallengeMapClickHandler() {
    // The button is only as fresh as the last RefreshHomeUI, so the lock is tested again at the
    // press.
    if (!ChallengeManager::Instance()->IsChallengeUnlocked()) return;
    PlaySound(TypeAudio::Eff_Button);
    Manager::Instance()->OpenChallengeMap();
    TrackEvent("challenge_map_screen");
}

void ControllerUIMainMenu::ButtonCloseChallengeMapCLickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    ChallengeManager::Instance()->CloseChallengeMap();
    Manager::Instance()->OpenMainMenu(false);
}

void ControllerUIMainMenu::ButtonShopClickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    ShopManager::Instance()->OpenShopUI();
    TrackEvent("shop_screen");
}

void ControllerUIMainMenu::ButtonLuckyDrawClickHandler() {
    // The daily limit is not tested here; RefreshHomeUI keeps it by turning the button off.
    PlaySound(TypeAudio::Eff_Button);
    UIPopupController::Instance()->DoShowPopup(PopupKind::LuckyDraw, true);
    TrackEvent("lucky_draw_screen");
}

void ControllerUIMainMenu::ButtonSettingsClickHandler() {
    PlaySound(TypeAudio::Eff_Button);
    UIPopupController::Instance()->DoShowPopup(PopupKind::HomeSettings, true);
}

}  // namespace game
