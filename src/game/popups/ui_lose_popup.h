#pragma once

/// The popup of a lost level: continue for a rewarded ad, restart, or go home.

#include "engine/render/sprite.h"
#include "game/popups/ui_popup_base.h"

namespace game {

class UILosePopup final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;

    void ContinueClick();
    void HomeClick();
    void RestartClick();
    void OnLevelFailRewardedSuccess();

    Ref<Text> levelTxt;
    Ref<Image> chestProgress;
    Ref<Image> failIcon;
    /// Time up, bomb.
    std::array<Sprite, 2> failIcons;
    Ref<Text> failText;

private:
    void GiveUp(Step next);
};

}  // namespace game
