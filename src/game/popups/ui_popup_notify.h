#pragma once

/// The cat that cheers a won level and shows how far the leading task has come. It needs no touch: it hands over to
/// the task's reward when there is one, and then to the rating prompt or the win popup.

#include <array>

#include "engine/render/sprite.h"
#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"

namespace game {

class UIPopupNotify final : public UIPopupBase {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    /// Shows the cheer, and behind it the task as it stood before this level.
    void UpdateTaskUI();
    /// Swaps the rewarded task for its successor, then leaves.
    void UpdateNewTaskUI(const TaskData& nextTask);
    /// Counts this win toward the rating prompt. True when it showed the prompt instead.
    bool CheckShowRating();

    /// The cheer, which gives way to the task block.
    Ref<Visual> beginText;
    Ref<SceneObject> notifyArea;
    Ref<CanvasGroup> cgNotifyArea;
    Ref<Image> taskProgress;
    Ref<Image> taskIcon;
    /// By `EnumTaskType`, less one.
    std::array<Sprite, 2> taskIcons;
    Ref<Image> rewIcon;
    /// By `EnumRewType`.
    std::array<Sprite, kRewardTypeCount> rewIcons;
    Ref<Text> rewValue;
    Ref<Text> taskDesc;
    Ref<Skeleton> catAnim;

private:
    void OnDismiss() override { show_.End(); }
    void FillTaskBlock(int progress);
    void BringInCat();
    void ShowProgress();
    void AfterProgress();
    /// Hides after `stay` seconds, and lets the next popup come `gap` seconds after that.
    void MoveOn(float stay, float gap);

    TaskData taskToShow_;
    /// Owns the steps of one show.
    Scope show_;
};

}  // namespace game
