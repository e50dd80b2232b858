/*
 * Fills the dialog from the current tutorial step and pauses the level, then resumes it on hiding
 * and, after a faded close, moves the tutorial on.
 */
#include "game/popups/ui_popup_tutorial.h"

#include "engine/ui/text.h"
#include "game/flow/manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void UIPopupTutorial::ShowPopup(bool doFadeIn) {
    const TutorialStepData* step = TutorialManager::Instance()->CurrentStepData();
    // Without a current step the method returns before pausing, so the level keeps running.
    if (!step) return;
    tutTitle->text = step->dialogTitle;
    tutContent->text = step->dialogContent;
    // A dialogIndex that matches no picture hides them all: with three pictures, -1 or 3 shows
    // none.
    for (int i = 0; i < std::ssize(tuts); ++i) tuts[i]->SetActive(i == step->dialogIndex);
    Manager::Instance()->SetIsGaming(false);
    SlideIn(doFadeIn);
}

void UIPopupTutorial::HidePopup(bool doFadeOut) {
    ClearMark();
    SlideOut(doFadeOut, [doFadeOut] {
        Manager::Instance()->SetIsGaming(true);
        if (doFadeOut) TutorialManager::Instance()->NextTutorialStep(0);
    });
}

void UIPopupTutorial::CloseClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup(true);
}

}  // namespace game
