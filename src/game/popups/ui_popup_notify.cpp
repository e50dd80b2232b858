/*
 * Plays a timed chain that needs no input: slide in with a cheer, swap the cheer for the task
 * block, then fill the bar. A finished task opens its reward popup, and UpdateNewTaskUI carries
 * the chain on with the next task; an unfinished one goes straight to MoveOn, which hides the
 * popup and brings the rating prompt or the win popup. The steps are bound to show_, so ending
 * that scope stops them together.
 */
#include "game/popups/ui_popup_notify.h"

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/popups/reward_popups.h"
#include "game/progress/task_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/remote_values.h"

namespace game {
namespace {

/// It comes from this far below and leaves this far above.
constexpr float kTravel = 1400;
constexpr float kCheerTime = 0.75f;
constexpr float kFadeTime = 0.35f;
constexpr float kTaskFadeInTime = 0.45f;
constexpr float kFillTime = 0.5f;
constexpr float kStayAfterFill = 0.5f;
constexpr float kGapAfterFill = 0.35f;
constexpr float kStayOnNewTask = 0.75f;

}  // namespace

void UIPopupNotify::ShowPopup(bool doFadeIn) {
    // Steps left from an earlier show would otherwise run in the middle of this one.
    show_.End();
    const TaskManager& tasks = *TaskManager::Instance();
    // On a tie the type 1 task is shown: 40 against 40 still picks it.
    const bool blocksLead = tasks.GetType1TaskProgressPercent() >= tasks.GetType2TaskProgressPercent();
    taskToShow_ = blocksLead ? tasks.GetCurrenType1Task() : tasks.GetCurrenType2Task();
    UpdateTaskUI();
    SlideIn(doFadeIn, kRestingY, -kTravel);
    BringInCat();
    DelayedCall(show_, timeShowPopup + kCheerTime, [this] { ShowProgress(); });
}

void UIPopupNotify::HidePopup(bool /*doFadeOut*/) {
    SlideOut(false, {}, kTravel);
}

void UIPopupNotify::UpdateTaskUI() {
    beginText->Object().SetActive(true);
    beginText->color.a = 1;
    notifyArea->SetActive(false);
    cgNotifyArea->SetAlpha(0);
    // The bar starts at the earlier progress so that ShowProgress can fill it to the current one:
    // with a condition of 50, from Share(20, 50) to Share(35, 50).
    FillTaskBlock(TaskManager::Instance()->GetLastTaskProgress(taskToShow_));
}

void UIPopupNotify::FillTaskBlock(int progress) {
    // When no icon is found for the type, the image keeps the sprite it had.
    if (const Sprite* icon = EntryAt(taskIcons, static_cast<int>(taskToShow_.type) - 1)) taskIcon->sprite = *icon;
    rewIcon->sprite = rewIcons.at(static_cast<std::size_t>(TaskManager::GetRewardType(taskToShow_)));
    rewValue->text = std::to_string(TaskManager::GetRewardAmount(taskToShow_));
    taskDesc->text = ReplaceAll(TaskManager::GetTaskDesc(taskToShow_), "{0}", std::to_string(taskToShow_.condition));
    taskProgress->fillAmount = TaskManager::Share(progress, taskToShow_.condition);
}

void UIPopupNotify::BringInCat() {
    // The delay is the value that Play returns for the clip, so the sound and the idle loop start
    // as "Appear" ends.
    DelayedCall(show_, catAnim->Play("Appear"), [this] {
        PlaySound(TypeAudio::Eff_Cat);
        catAnim->Play(Random::Range(0, 2) == 0 ? "Idle" : "Idle2", Playback::Loop);
    });
}

void UIPopupNotify::ShowProgress() {
    TweenFade(show_, *beginText, 0, kFadeTime);
    notifyArea->SetActive(true);
    TweenFade(show_, *cgNotifyArea, 1, kTaskFadeInTime).OnComplete([this] {
        const int progress = TaskManager::Instance()->GetCurrentTaskProgress(taskToShow_);
        TweenFill(show_, *taskProgress, TaskManager::Share(progress, taskToShow_.condition), kFillTime)
            .OnComplete([this] { AfterProgress(); });
    });
}

void UIPopupNotify::AfterProgress() {
    const TaskManager& tasks = *TaskManager::Instance();
    const bool finished =
        taskToShow_.type == EnumTaskType::ClearBlocks ? tasks.IsFinishType1Task() : tasks.IsFinishType2Task();
    if (!finished) {
        MoveOn(kStayAfterFill, kGapAfterFill);
        return;
    }
    auto& reveal = *Popups().GetPopup<UIPopupReceiveRew>(PopupKind::ReceiveRew);
    reveal.InitRewardUI(taskToShow_,
                        {{TaskManager::GetRewardType(taskToShow_), TaskManager::GetRewardAmount(taskToShow_)}});
    // Nothing is scheduled on this path, so the popup stays up behind the reward until
    // UpdateNewTaskUI or a dismissal.
    reveal.ShowPopup(false);
}

void UIPopupNotify::UpdateNewTaskUI(const TaskData& nextTask) {
    taskToShow_ = nextTask;
    TweenFade(show_, *cgNotifyArea, 0, kFadeTime).OnComplete([this] {
        // The contents are swapped while the block is fully transparent, and the new task starts
        // from an empty bar.
        FillTaskBlock(0);
        TweenFade(show_, *cgNotifyArea, 1, kFadeTime).OnComplete([this] { MoveOn(kStayOnNewTask, timeHidePopup); });
    });
}

void UIPopupNotify::MoveOn(float stay, float gap) {
    // Both delays count from the same moment: after a filled bar the popup hides at 0.5 seconds
    // and the next comes at 0.85. HidePopup must not end show_, or the second call would be lost.
    DelayedCall(show_, stay, [this] { HidePopup(false); });
    DelayedCall(show_, stay + gap, [this] {
        if (!CheckShowRating()) Popups().DoShowPopup(PopupKind::Win, true);
    });
}

bool UIPopupNotify::CheckShowRating() {
    // A number of wins that does not read keeps the prompt away, as a switch that does not read true does.
    const auto winsBefore = WinsBeforeRatingPrompt();
    // The count is compared before this win is added to it. winsBefore has to be tested before it
    // is read, as it may hold no value.
    const bool due = PlayerData::GetValueRate() == 0 && RatingPromptEnabled() && winsBefore &&
                     PlayerData::GetCountLevelRate() >= *winsBefore;
    if (!due) {
        PlayerData::SetCountLevelRate();
        return false;
    }
    PlayerData::SetCountLevelRate(0);
    Popups().DoShowPopup(PopupKind::Rate, false);
    return true;
}

}  // namespace game
