#pragma once

/// Offers one more of a booster that has run out, for a rewarded ad or for coins.

#include "engine/render/sprite.h"
#include "game/board/controller_level.h"
#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupWatchAds final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;

    void ClosePopupClick();
    void ButtonRewardedVideoClickHandler();
    void ButtonBuyRewardedClickHandler();
    void OnRewardedSuccess();
    void SetBoostType(ControllerLevel::InGameBoostType boostType) { currentBoostType = boostType; }

    ControllerLevel::InGameBoostType currentBoostType = ControllerLevel::InGameBoostType::Hint;
    Ref<Image> itemIcon;
    Ref<Text> itemDescription;
    /// By booster.
    std::array<Sprite, kBoosterCount> itemIcons;
    std::array<std::string, kBoosterCount> itemDescriptions;
    Ref<Text> itemPrice;
    Ref<Button> buyItemBtn;

private:
    int currentPrice_ = 0;
};

}  // namespace game
