#pragma once

/// The lucky wheel: one free spin a day, and one more for watching an ad.

#include <vector>

#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"
#include "game/popups/wheel_manager.h"

namespace game {

struct WheelReward {
    int id = 0;
    RewardData rewardData;
};

class UIPopupLuckyDraw final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    /// Spends a spin at once, and reveals its prize when the wheel has stopped.
    void SpinClick();
    void SpinWatchClick();
    void OnClosePopupClick();
    void ResetWheel() { wheelManager->ResetWheel(); }

    Ref<WheelManager> wheelManager;
    Ref<Button> spinBtn;
    Ref<Button> spinWatchBtn;
    Ref<Button> closeBtn;
    Ref<Skeleton> lightAnim;
    /// In the order of the wheel's positions.
    std::vector<WheelReward> wheelRewards;

private:
    [[nodiscard]] bool CanSpin() const;
    void RefreshButtons();
    void FinishSpin(RewardData prize);
    /// A spin under way is spent already, so its prize is credited, and the wheel set back.
    void OnDismiss() override;
    /// The prize is owed from the moment that it is drawn, as the spin is spent then.
    void OnApplicationQuit() override { CreditSpinUnderWay(); }
    void CreditSpinUnderWay();

    bool spinning_ = false;
    /// Of the spin under way.
    RewardData prize_;
};

}  // namespace game
