#pragma once

/// The week of daily gifts, with today's in focus and the button that claims it.

#include <array>

#include "game/popups/ui_popup_base.h"
#include "game/progress/daily_gift_manager.h"

namespace game {

/// One day's box.
class UIDailyGiftItem final : public Component {
public:
    using GiftStatus = DailyGiftManager::GiftStatus;

    /// Fades the box in over `time` seconds, standing still: open for a past day, else shut.
    void Init(GiftStatus status, float time);
    void HideGift(float time);
    void OnCLick() { DailyGiftManager::Instance()->ClaimPrize(); }
    [[nodiscard]] GiftStatus Status() const { return status_; }

    /// The day, from 1.
    int id = 0;
    Ref<Button> giftBtn;
    Ref<Skeleton> giftBoxAnim;
    Ref<Text> dayTxt;
    /// Each is shown in its status only.
    Ref<SceneObject> currentMark;
    Ref<SceneObject> openedMark;

private:
    GiftStatus status_ = GiftStatus::Locked;
    Scope animation_;
};

class UIPopupDailyGift final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    void InitPopup();
    void OnCLick();

    std::array<Ref<UIDailyGiftItem>, DailyGiftManager::REWARD_COUNT> uIDailyGiftItems;
    Ref<Skeleton> catAnim;
    Ref<Text> currentDayTxt;
    Ref<Skeleton> currentGiftAnim;
    Ref<SnapScrollView> scrollSnap;

private:
    Routine ScrollToDay(int day);
};

}  // namespace game
