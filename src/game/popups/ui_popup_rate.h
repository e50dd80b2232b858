#pragma once

/// Asks for a rating, on the way to the win popup or from the settings.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupRate final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override { SlideIn(doFadeIn); }
    void HidePopup(bool doFadeOut = true) override;
    void RateBtnClick();
    void CloseRatePopup();
};

}  // namespace game
