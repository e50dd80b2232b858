#pragma once

/// The door to the coin shop, for the home screen and the pause popup.

#include "game/flow/singleton.h"
#include "game/popups/ui_popup_controller.h"

namespace game {

class ShopManager final : public Singleton<ShopManager> {
public:
    void OpenShopUI() { UIPopupController::Instance()->DoShowPopup(PopupKind::Shop, true); }
    void CloseShopUI() { UIPopupController::Instance()->DoHidePopup(PopupKind::Shop, true); }
};

}  // namespace game
