/*
 * Copies the stored settings into the three switches and passes changes on, music and sound
 * through the sound manager and vibration straight to the player data.
 */
#include "game/popups/ui_popup_with_switches.h"

#include "engine/ui/button.h"
#include "game/data/player_data.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

SoundManager::State StateOf(bool on) {
    return on ? SoundManager::State::On : SoundManager::State::Off;
}

}  // namespace

void UIPopupWithSwitches::CheckSettings() {
    // Only a stored 1 counts as on, so any other value shows the switch as off.
    musicToggle->SetOn(PlayerData::GetMusic() == 1);
    soundToggle->SetOn(PlayerData::GetSound() == 1);
    vibrationToggle->SetOn(PlayerData::GetVibration() == 1);
}

void UIPopupWithSwitches::ToggleMusic(bool value) {
    SoundManager::Instance()->SetMusic(StateOf(value));
}

void UIPopupWithSwitches::ToggleSound(bool value) {
    SoundManager::Instance()->SetSound(StateOf(value));
}

void UIPopupWithSwitches::ToggleVibration(bool value) {
    PlayerData::SetVibration(value ? 1 : 0);
}

}  // namespace game
