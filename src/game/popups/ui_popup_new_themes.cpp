/*
 * Shows a theme's preview and remembers its id, which UseTheme makes the active theme, so
 * RefreshUI has to come before the popup is shown. Hiding clears the mark after the slide and
 * opens the task popup kTaskPopupDelay later.
 */
#include "game/popups/ui_popup_new_themes.h"

#include "engine/ui/image.h"
#include "game/data/player_data.h"
#include "game/progress/theme_manager.h"

namespace game {
namespace {

/// Lets the dim panel finish its fade.
constexpr float kTaskPopupDelay = 0.4f;

}  // namespace

void UIPopupNewThemes::RefreshUI(const ThemeView& themeView) {
    previewImg->sprite = themeView.previewImg;
    bgID_ = themeView.id;
}

void UIPopupNewThemes::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] {
        ClearMark();
        DelayedCall(this, kTaskPopupDelay, [this] { Popups().DoShowPopup(PopupKind::NotifyInGame, false); });
    });
}

void UIPopupNewThemes::UseTheme() {
    PlayerData::Instance()->SetActiveTheme(bgID_);
    ThemeManager::Instance()->RefreshBGInGame();
    HidePopup(true);
}

}  // namespace game
