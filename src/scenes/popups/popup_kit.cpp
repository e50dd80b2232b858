/*
 * Ties a popup to its controller and files it under its kind.
 */
#include "scenes/popups/popup_kit.h"

namespace scenes {

void RegisterPopup(game::UIPopupController& popups, game::UIPopupBase& popup, game::PopupKind kind) {
    popup.kind = kind;
    popup.popupCtr = popups;
    popup.canvasGroup = popup.Object().Add<CanvasGroup>();
    popup.Object().SetActive(false);
    // A second popup of the same kind would replace the first.
    popups.uiPopupBases.at(static_cast<std::size_t>(kind)) = popup;
}

}  // namespace scenes
