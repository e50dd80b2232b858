#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// Tells the player that the kernel's watch has found no connection, and starts the watch again when it closes.
class NoInternetPanel : public Component {
public:
    Ref<Button> continueButton;
    Ref<SceneObject> popup;

protected:
    virtual void OnContinueClick();

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnNoInternet();
    void CloseIfOnline();
};

}  // namespace sdk
