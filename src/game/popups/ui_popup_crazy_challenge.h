#pragma once

/// Offers the crazy challenge for a rewarded ad, once the normal one is done.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupCrazyChallenge final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;
    void WatchAds();
    void MoveToCrazyChallenge();
    void OnClosePopupClick();
};

}  // namespace game
