#pragma once

/// The privacy policy, reached from the settings and leading back to them.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupPolicy final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;
    void ClosePolicyPopup();

    /// The content of a scroll view.
    Ref<SceneObject> contentPolicy;
};

}  // namespace game
