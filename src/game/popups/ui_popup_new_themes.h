#pragma once

/// Announces the theme that a won level has unlocked. The task popup follows it.

#include "game/popups/ui_popup_base.h"

namespace game {

struct ThemeView;

class UIPopupNewThemes final : public UIPopupBase {
public:
    void RefreshUI(const ThemeView& themeView);
    void ShowPopup(bool doFadeIn = true) override { SlideIn(doFadeIn); }
    void HidePopup(bool doFadeOut = true) override;
    void UseTheme();

    Ref<Image> previewImg;

private:
    int bgID_ = 0;
};

}  // namespace game
