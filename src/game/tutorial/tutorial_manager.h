#pragma once

/// Runs the scripted tutorials that some normal levels carry.

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/data/boosters.h"
#include "game/flow/singleton.h"

namespace game {

class Item;

NAMED_ENUM(TutorialType,
           /// Dims all tiles but the step's. Ends with the next pair tried.
           SlotGray,
           /// Ends when the dialog closes.
           OpenDialog,
           /// Lifts a widget above a dimmed screen. Ends with its booster's use, or a click when the step allows that.
           Mask,
           /// Waits for a pair or a booster.
           TimePause);

struct TutorialStepData {
    /// Asks for no booster.
    static constexpr int kNoBooster = -1;

    TutorialType stepType = TutorialType::SlotGray;
    /// A hand moves between the first two slots; a hand points at the highlighted widget.
    bool isShowHandTut = false;
    bool isShowHandTutUI = false;
    std::vector<int> slots;
    /// The step ends by showing `wrongTutObjs[wrongTutIndex]` for a moment.
    bool isWrongTut = false;
    int wrongTutIndex = 0;
    Ref<SceneObject> highlightUI;
    /// A click on the panel ends the step.
    bool enableHighlighBtn = false;
    /// Shown beside the highlight of a `Mask` step; the other kinds show none.
    std::string tutText;
    Vec2 textPos;
    /// Degrees. Above 0 the hand sits above the widget, otherwise below.
    float handRotate = 0;
    /// The booster that is free once and ends the step, by `TutorialNumberOf`.
    int tutBooster = kNoBooster;
    std::string dialogTitle;
    std::string dialogContent;
    int dialogIndex = 0;
};

struct TutorialData {
    int level = 0;
    bool disableAllBooster = false;
    bool disableTime = false;
    bool autoHint = false;
    int autoHintCount = 0;
    std::vector<TutorialStepData> tutorialStepDatas;
};

class TutorialManager final : public Singleton<TutorialManager> {
public:
    void InitTutorial(int levelID);
    void StartTutorial(float delay);
    void TurnOffTutorial();
    /// Ends the step under way, and starts the next after `delay`.
    void NextTutorialStep(float delay);
    /// A pair was found or refused.
    void OnPairTried();
    void OnPanelTutClick();
    void CreateHandTutSlotGray(const Item& start, const Item& target);

    [[nodiscard]] bool ItemCanPick(int slotIndex) const;
    /// Between two steps and before a dialog, when a move could leave the coming step with nothing to do.
    [[nodiscard]] bool HoldsInput() const;
    [[nodiscard]] bool AsksForBooster(InGameBoostType booster) const;
    /// The running tutorial stops the countdown.
    [[nodiscard]] bool IsDisableTime() const { return onTutLevel_ && IsUntimedLevel(); }
    /// The level's tutorial, finished or not, disables time.
    [[nodiscard]] bool IsUntimedLevel() const { return currentTutData_ && currentTutData_->disableTime; }
    /// The level has a tutorial, finished or not.
    [[nodiscard]] bool IsTutLevel() const { return currentTutData_ != nullptr; }
    [[nodiscard]] bool OnTutLevel() const { return onTutLevel_; }
    [[nodiscard]] const TutorialData* CurrentTutData() const { return currentTutData_; }
    /// Null between steps.
    [[nodiscard]] const TutorialStepData* CurrentStepData() const { return currentStepData_; }
    [[nodiscard]] int CurrentTutStep() const { return currentTutStep_; }
    [[nodiscard]] const TutorialStepData* GetTutStepData(int tutStep) const;

    /// The hint on the board came from the hint button, and survives picks.
    bool isBoosterHint = false;

    std::vector<TutorialData> tutorialDatas;
    Ref<SceneObject> handTutSpr;
    Ref<SceneObject> handTutUI;
    std::vector<Ref<SceneObject>> wrongTutObjs;
    Ref<SceneObject> tutUIPanel;
    /// It stands on a bubble, its parent, which is placed, shown and hidden with it.
    Ref<Text> tutTextUI;
    float startTutHandScale = 2;
    Vec2 tutHandOffset{1, -1};

private:
    void OnLayout() override;
    Routine BeginStep(int tutStep, float delay, Ref<SceneObject> wrongSign);
    void DoTutorialStep(int tutStep);
    Routine OpenDialog();
    void ShowText();
    void HighLightTutUI();
    void DiableHighLightUI();
    void DisableTutHand();
    [[nodiscard]] bool CorrectSlotIndex(int slotIndex) const;
    void FinishTutorial();

    const TutorialData* currentTutData_ = nullptr;
    const TutorialStepData* currentStepData_ = nullptr;
    int currentTutStep_ = 0;
    bool onTutLevel_ = false;
    Scope steps_;
    Scope hands_;
    /// The highlighted widget, and where it belongs.
    Ref<SceneObject> highlighted_;
    Ref<SceneObject> lastUIParents_;
    Vec2 lastUIPosition_;
    Vec2 lastUILocalPosition_;
    /// From the widget to the pointing hand.
    Vec2 handOffset_;
};

}  // namespace game
