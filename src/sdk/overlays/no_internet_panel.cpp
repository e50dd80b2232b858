/*
 * Shows a popup and asks for the game to pause when the connection is lost, and undoes both on the
 * button or when the player returns online.
 */
#include "sdk/overlays/no_internet_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "sdk/kernel/kernel.h"

namespace sdk {

void NoInternetPanel::OnStart() {
    popup->SetActive(false);
    continueButton->onClick.Connect(this, [this] { OnContinueClick(); });
    Kernel::OnInternetDisconnected->Connect(this, [this] { OnNoInternet(); });
}

void NoInternetPanel::OnNoInternet() {
    popup->SetActive(true);
    (*Kernel::NeedPauseGame)(true);
}

void NoInternetPanel::OnContinueClick() {
    popup->SetActive(false);
    // The watch stopped when it reported the loss. If the device is still offline, the popup
    // returns after the next gap.
    if (auto* kernel = Kernel::kernel()) kernel->WaitCheckInternet();
    (*Kernel::NeedPauseGame)(false);
}

void NoInternetPanel::OnApplicationFocus(bool focused) {
    if (focused) CloseIfOnline();
}

void NoInternetPanel::OnApplicationPause(bool paused) {
    if (!paused) CloseIfOnline();
}

void NoInternetPanel::CloseIfOnline() {
    // Without the popup test, each return to the app would ask to end a pause.
    if (popup->IsActiveSelf() && Kernel::IsInternetConnection()) OnContinueClick();
}

}  // namespace sdk
