/*
 * Keeps the popups in an array indexed by kind and passes show and hide requests on to them,
 * skipping a kind without an entry. It also fades the dim panel, where a new fade first kills the
 * one under way. After a won level it picks what comes first: the announcement of a newly unlocked
 * theme, or else the task popup.
 */
#include "game/popups/ui_popup_controller.h"

#include "engine/core/static.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_base.h"
#include "game/popups/ui_popup_new_themes.h"
#include "game/progress/theme_manager.h"

namespace game {
namespace {

Static<Ref<UIPopupController>> instance;

/// The theme that the level just won unlocks; null when there is none, or the player owns it already.
const ThemeView* NewlyUnlockedTheme() {
    const ThemeManager& themes = *ThemeManager::Instance();
    const int level = PlayerData::Instance()->CurrentLevelID();
    if (!Manager::Instance()->IsNormalMode() || !themes.IsLevelUnlockThemes(level)) return nullptr;
    const ThemeView* theme = themes.GetThemeViewByUnlockLevel(level);
    return theme && !themes.IsThemeOwned(theme->id) ? theme : nullptr;
}

}  // namespace

UIPopupController* UIPopupController::Instance() {
    return instance->Get();
}

void UIPopupController::OnCreate() {
    *instance = this;
    showPopup = ShowPopup::None;
}

UIPopupBase* UIPopupController::GetPopup(ShowPopup kind) const {
    // None is -1 and has no place in the array; the null check below covers a kind for which no
    // entry is found.
    const auto* entry = EntryAt(uiPopupBases, static_cast<int>(kind));
    return entry ? entry->Get() : nullptr;
}

void UIPopupController::DoShowPopup(ShowPopup kind, bool doFadeIn) {
    if (UIPopupBase* popup = GetPopup(kind)) popup->ShowPopup(doFadeIn);
}

void UIPopupController::DoHidePopup(ShowPopup kind, bool doFadeOut) {
    if (UIPopupBase* popup = GetPopup(kind)) popup->HidePopup(doFadeOut);
}

void UIPopupController::DismissAll() {
    for (const auto& popup : uiPopupBases) {
        if (popup) popup->Dismiss();
    }
    showPopup = ShowPopup::None;
    // A fade still running could go on writing the alpha after it is set to 0 here.
    KillTweens(*panelPopupImg);
    panelPopupImg->color.a = 0;
    panelPopup->SetActive(false);
}

void UIPopupController::FadeInPanelBG() {
    // A fade-out still under way would take the panel away from the new popup.
    KillTweens(*panelPopupImg);
    panelPopupImg->color.a = 0;
    panelPopup->SetActive(true);
    TweenFade(this, *panelPopupImg, kDimAlpha, kDimFadeTime);
}

void UIPopupController::FadeOutPanelBG() {
    KillTweens(*panelPopupImg);
    // The panel stays active until the fade has ended, so that the dimming is seen to go.
    TweenFade(this, *panelPopupImg, 0, kDimFadeTime).OnComplete([this] { panelPopup->SetActive(false); });
}

void UIPopupController::StartWinPopupSequence() {
    const ThemeView* theme = NewlyUnlockedTheme();
    if (!theme) {
        DoShowPopup(ShowPopup::NotifyInGame, false);
        return;
    }
    // The theme is recorded as owned before the popup opens, so keeping it does not depend on the
    // button pressed there.
    PlayerData::Instance()->UpdateListOwnedThemes(theme->id);
    GetPopup<UIPopupNewThemes>(ShowPopup::NewThemes)->RefreshUI(*theme);
    DoShowPopup(ShowPopup::NewThemes, true);
}

}  // namespace game
