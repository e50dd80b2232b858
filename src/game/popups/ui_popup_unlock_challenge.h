#pragma once

/// Announces the challenge, over the win popup of the level that unlocked it.

#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupUnlockChallenge final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    void MoveToChallenge();

    /// Dims the win popup. It outlasts the card, so it stands outside this popup's object.
    Ref<Image> bgTop;
};

}  // namespace game
