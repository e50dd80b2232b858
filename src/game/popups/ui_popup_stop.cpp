#include "game/popups/ui_popup_stop.h"

#include "engine/ui/button.h"
#include "game/data/player_data.h"
#include "game/flow/game_ads.h"
#include "game/flow/manager.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

SoundManager::State StateOf(bool on) { return on ? SoundManager::State::On : SoundManager::State::Off; }

}  // namespace

void UIPopupStop::ShowPopup(bool doFadeIn) {
    Manager& manager = *Manager::Instance();
    if (!manager.IsGaming()) return;
    manager.SetIsGaming(false);
    CheckSettings();
    SlideIn(doFadeIn);
}

void UIPopupStop::HidePopup(bool doFadeOut) {
    ClearMark();
    SlideOut(doFadeOut, [] { Manager::Instance()->SetIsGaming(true); });
}

void UIPopupStop::CheckSettings() {
    musicToggle->SetOn(PlayerData::GetMusic() == 1);
    soundToggle->SetOn(PlayerData::GetSound() == 1);
    vibrationToggle->SetOn(PlayerData::GetVibration() == 1);
}

void UIPopupStop::ContinueClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup();
}

void UIPopupStop::RestartClick() {
    Leave([] { Manager::Instance()->RestartLevel(); });
}

void UIPopupStop::HomeClick() {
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
    Popups().DoShowPopup(PopupKind::Shop);
}

void UIPopupStop::ToggleMusic(bool value) { SoundManager::Instance()->SetMusic(StateOf(value)); }

void UIPopupStop::ToggleSound(bool value) { SoundManager::Instance()->SetSound(StateOf(value)); }

void UIPopupStop::ToggleVibration(bool value) { PlayerData::SetVibration(value ? 1 : 0); }

}  // namespace game
