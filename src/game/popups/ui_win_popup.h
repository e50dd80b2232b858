#pragma once

/// The end of a won level: its score and stars, the star chest, and the ways on. The buttons come last, after the
/// chest's reward and the challenge's announcement when those are due.

#include <array>

#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"

namespace game {

class UIWinPopup final : public UIPopupBase {
public:
    static constexpr int kStarCount = 3;

    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    void HomeClick();
    void NextLevelClick();

    /// Drops star `index` onto the card in `time` seconds.
    void CreateEffectStarWin(Image& objStar, int index, float time);
    void UpdateChestProgressBar();
    void AfterUpdateChestProgress();
    void ShowButtonScale();

    Ref<Text> levelTxt;
    Ref<Text> scoreTxt;
    Ref<Image> chestProgress;
    std::array<Ref<Image>, kStarCount> starActives;
    std::array<Ref<ParticleSystem>, kStarCount> starEffects;
    /// Rays and confetti, active from the card's landing until it has left.
    Ref<SceneObject> celebration;
    Ref<SceneObject> homeBtn;
    Ref<SceneObject> nextBtn;
    /// Set by the win that unlocks the challenge.
    bool showUnlockChallenge = false;

private:
    void OnDismiss() override { show_.End(); }
    void ResetView();
    void Celebrate();
    void AfterChestFill();
    void LeaveThen(Step next);

    ChestData currentChestTask_;
    /// Owns the steps of one show.
    Scope show_;
};

}  // namespace game
