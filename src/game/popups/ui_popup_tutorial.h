#pragma once

/// The dialog of a tutorial step. The level is paused while it is open.

#include <vector>

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupTutorial final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    /// The tutorial goes on only with `doFadeOut`.
    void HidePopup(bool doFadeOut = true) override;
    void CloseClick();

    /// The pictures, of which a step shows one.
    std::vector<Ref<SceneObject>> tuts;
    Ref<Text> tutTitle;
    Ref<Text> tutContent;
};

}  // namespace game
