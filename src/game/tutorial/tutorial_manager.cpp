/*
 * Walks a level's scripted steps one at a time. InitTutorial picks the level's data, StartTutorial
 * begins step 0, and from then on NextTutorialStep closes the current step and BeginStep waits,
 * then opens the next or finishes. currentStepData_ is null between steps, and the checks on
 * picks, input and repeated endings depend on that. Waiting routines belong to steps_ and hand
 * animations to hands_, so either group can be ended by itself.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/board/item.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"

namespace game {
namespace {

constexpr float kStepDelayAfterPair = 0.25f;
constexpr float kWrongSignTime = 0.5f;
constexpr float kDialogDelay = 0.5f;

constexpr float kPressedHandScale = 1.5f;
constexpr float kHandPressTime = 0.25f;
constexpr float kHandMoveTime = 0.5f;
constexpr float kPointingDistance = 100;
constexpr float kFarthestPointing = 1.5f;

}  // namespace

void TutorialManager::InitTutorial(int levelID) {
    TurnOffTutorial();
    if (!Manager::Instance()->IsNormalMode()) return;
    // The pointer kept below leads into tutorialDatas, so the vector must not change while it is
    // in use. With two entries for one level the first wins.
    const auto found = std::ranges::find(tutorialDatas, levelID, &TutorialData::level);
    onTutLevel_ = found != tutorialDatas.end();
    if (onTutLevel_) currentTutData_ = &*found;
}

void TutorialManager::TurnOffTutorial() {
    // The steps end first, so that no waiting routine opens a step once the state is cleared. A
    // sign left on by an interrupted BeginStep is hidden by DisableTutHand.
    steps_.End();
    DiableHighLightUI();
    DisableTutHand();
    onTutLevel_ = false;
    isBoosterHint = false;
    currentTutData_ = nullptr;
    currentStepData_ = nullptr;
    currentTutStep_ = 0;
}

void TutorialManager::StartTutorial(float delay) {
    DisableTutHand();
    if (!onTutLevel_) return;
    ControllerLevel::Instance()->AutoHint();
    Routines::Start(steps_, BeginStep(0, delay, nullptr));
}

void TutorialManager::NextTutorialStep(float delay) {
    // Clearing the step here makes a second call return at once until the next step opens, so a
    // pair and a click together cannot skip a step.
    const TutorialStepData* ended = std::exchange(currentStepData_, nullptr);
    if (!ended) return;
    DisableTutHand();
    DiableHighLightUI();
    const auto* wrongSign = ended->isWrongTut ? EntryAt(wrongTutObjs, ended->wrongTutIndex) : nullptr;
    Routines::Start(steps_, BeginStep(currentTutStep_ + 1, delay, wrongSign ? *wrongSign : nullptr));
}

Routine TutorialManager::BeginStep(int tutStep, float delay, Ref<SceneObject> wrongSign) {
    if (wrongSign) {
        wrongSign->SetActive(true);
        co_await Seconds(kWrongSignTime);
        wrongSign->SetActive(false);
    }
    currentTutStep_ = tutStep;
    // The check comes before the delay, so a finished tutorial releases input without waiting for
    // it, and DoTutorialStep can rely on the step being there.
    if (!GetTutStepData(tutStep)) {
        FinishTutorial();
        co_return;
    }
    // When a tried pair ends a step that has a wrong sign, the next step opens 0.5 + 0.25 = 0.75
    // seconds later.
    co_await Seconds(delay);
    DoTutorialStep(tutStep);
}

const TutorialStepData* TutorialManager::GetTutStepData(int tutStep) const {
    return currentTutData_ ? EntryAt(currentTutData_->tutorialStepDatas, tutStep) : nullptr;
}

void TutorialManager::DoTutorialStep(int tutStep) {
    currentStepData_ = GetTutStepData(tutStep);
    switch (currentStepData_->stepType) {
        case TutorialType::SlotGray:
            ControllerLevel::Instance()->StartTutotialSlotGray(*currentStepData_);
            break;
        case TutorialType::OpenDialog:
            Routines::Start(steps_, OpenDialog());
            break;
        case TutorialType::Mask:
            HighLightTutUI();
            break;
        // Nothing needs setting up: being the current step is enough for HoldsInput to let the
        // player act.
        case TutorialType::TimePause:
            break;
    }
}

Routine TutorialManager::OpenDialog() {
    co_await Seconds(kDialogDelay);
    // The player may have opened the pause popup meanwhile.
    while (!Manager::Instance()->IsInPlay()) co_await NextFrame();
    UIPopupController::Instance()->DoShowPopup(PopupKind::Tutorial);
}

void TutorialManager::FinishTutorial() {
    Log::Info("Finish Tutorial!!!");
    // currentTutData_ stays set, so IsUntimedLevel keeps its answer after the last step.
    onTutLevel_ = false;
    for (const auto& item : ControllerLevel::Instance()->ItemList()) item->InitSlotGray(true);
}

void TutorialManager::OnPairTried() {
    NextTutorialStep(kStepDelayAfterPair);
}

void TutorialManager::OnPanelTutClick() {
    if (currentStepData_ && currentStepData_->enableHighlighBtn) NextTutorialStep(0);
}

// Only a SlotGray step limits the picks. With no step the answer is true, and the gaps between
// steps are left to HoldsInput.
bool TutorialManager::ItemCanPick(int slotIndex) const {
    return !currentStepData_ || currentStepData_->stepType != TutorialType::SlotGray || CorrectSlotIndex(slotIndex);
}

bool TutorialManager::CorrectSlotIndex(int slotIndex) const {
    return std::ranges::count(currentStepData_->slots, slotIndex) > 0;
}

bool TutorialManager::HoldsInput() const {
    // InitTutorial already raises the flag, so input is also held before the first step opens.
    return onTutLevel_ && (!currentStepData_ || currentStepData_->stepType == TutorialType::OpenDialog);
}

bool TutorialManager::AsksForBooster(InGameBoostType booster) const {
    return currentStepData_ && currentStepData_->tutBooster == TutorialNumberOf(booster);
}

void TutorialManager::ShowText() {
    if (currentStepData_->tutText.empty()) return;
    tutTextUI->text = currentStepData_->tutText;
    SceneObject& bubble = *tutTextUI->Object().Parent();
    bubble.SetAnchoredPosition(currentStepData_->textPos);
    bubble.SetActive(true);
}

void TutorialManager::CreateHandTutSlotGray(const Item& start, const Item& target) {
    SceneObject& hand = *handTutSpr;
    hand.SetPosition(start.Object().Position() + tutHandOffset);
    hand.SetScale(startTutHandScale);
    hand.SetActive(true);
    Sequence handTutSequence(hands_);
    // One loop goes to the target and back, ending where it began, so it repeats without a jump.
    // Each leg takes 0.25 + 0.25 + 0.5 = 1 second.
    for (const Item* next : {&target, &start}) {
        handTutSequence.Append(TweenScale(hands_, hand, kPressedHandScale, kHandPressTime))
            .Append(TweenScale(hands_, hand, startTutHandScale, kHandPressTime))
            .Append(TweenMove(hands_, hand, next->Object().Position() + tutHandOffset, kHandMoveTime));
    }
    handTutSequence.SetLoops(Tween::kForever);
}

void TutorialManager::HighLightTutUI() {
    ShowText();
    tutUIPanel->SetActive(true);
    highlighted_ = currentStepData_->highlightUI;
    if (!highlighted_) return;
    // Both positions are saved before SetParent, while they still refer to the old parent: the
    // anchored one puts the widget back, the local one lets OnLayout follow its place.
    lastUIParents_ = highlighted_->Parent();
    lastUIPosition_ = highlighted_->AnchoredPosition();
    lastUILocalPosition_ = highlighted_->LocalPosition();
    highlighted_->SetParent(tutUIPanel.Get());
    if (!currentStepData_->isShowHandTutUI) return;

    SceneObject& hand = *handTutUI;
    const Vec2 away{0, currentStepData_->handRotate > 0 ? kPointingDistance : -kPointingDistance};
    hand.SetActive(true);
    hand.SetRotation(currentStepData_->handRotate);
    handOffset_ = away;
    // The share swings between 1 and 1.5, which keeps the hand 100 to 150 away from the widget; a
    // rotation of 0 counts as below.
    TweenValue(hands_, 1, kFarthestPointing, kHandMoveTime, [this, away](float share) {
        handOffset_ = away * share;
    }).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialManager::OnLayout() {
    if (!highlighted_) return;
    // Its place moves when the window is resized or a banner arrives.
    highlighted_->SetPosition(lastUIParents_->LocalToWorld() * lastUILocalPosition_);
    handTutUI->SetPosition(highlighted_->Position());
    // The line above puts the hand back on the widget at each layout, so the offset does not add
    // up.
    handTutUI->SetAnchoredPosition(handTutUI->AnchoredPosition() + handOffset_);
}

void TutorialManager::DiableHighLightUI() {
    // The parent returns before the anchored position, which is measured against it. With nothing
    // highlighted this part is skipped, so the method can be called repeatedly.
    if (const Ref<SceneObject> widget = std::exchange(highlighted_, nullptr)) {
        widget->SetParent(lastUIParents_.Get());
        widget->SetAnchoredPosition(lastUIPosition_);
    }
    tutUIPanel->SetActive(false);
    tutTextUI->Object().Parent()->SetActive(false);
}

void TutorialManager::DisableTutHand() {
    hands_.End();
    handTutSpr->SetActive(false);
    handTutUI->SetActive(false);
    for (const auto& sign : wrongTutObjs) sign->SetActive(false);
}

}  // namespace game
