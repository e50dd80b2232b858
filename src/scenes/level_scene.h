#pragma once

/// The game's scene, and the builders of its screens and popups, each of which has a file of its own.

#include "engine/time/routine.h"
#include "scenes/prelude.h"

namespace game {
class ControllerUIGamePlay;
class ControllerUIMainMenu;
class UIPopupController;
}  // namespace game

namespace scenes {

void BuildLoadingScene();
void BuildLevelScene();
/// The player's data and the sounds, which last from the first scene on.
void BuildLastingObjects();

// board/
void BuildBoard();
void BuildTutorial(SceneObject& gameScreen, const game::ControllerUIGamePlay& bar);

// screens/: each fills a rectangle that covers the screen.
game::ControllerUIGamePlay& BuildGameScreen(SceneObject& root);
/// Has the player's theme rasterised while the game loads, so that it is sharp from the first frame.
Routine PrewarmThemeBackground();
void BuildThemeBackground(SceneObject& gameScreen);
game::ControllerUIMainMenu& BuildHomeScreen(SceneObject& root);
/// The maps' back buttons belong to the home screen.
void BuildMapScreen(SceneObject& root, game::ControllerUIMainMenu& home);
void BuildChallengeScreen(SceneObject& root, game::ControllerUIMainMenu& home);
/// An empty strip along the bottom of `root` that is as tall as the banner ad.
SceneObject& AddBannerSpacer(SceneObject& root);

// popups/
void BuildHomeSettingsPopup(game::UIPopupController& popups);
void BuildPolicyPopup(game::UIPopupController& popups);
void BuildSelectLevelPopup(game::UIPopupController& popups);
void BuildCrazyChallengePopup(game::UIPopupController& popups);
void BuildShopPopup(game::UIPopupController& popups);
void BuildPausePopup(game::UIPopupController& popups);
void BuildLosePopup(game::UIPopupController& popups);
void BuildBoosterOfferPopup(game::UIPopupController& popups);
void BuildTutorialPopup(game::UIPopupController& popups);
void BuildNewThemesPopup(game::UIPopupController& popups);
void BuildNotifyPopup(game::UIPopupController& popups);
void BuildRatePopup(game::UIPopupController& popups);
void BuildWinPopup(game::UIPopupController& popups);
void BuildUnlockChallengePopup(game::UIPopupController& popups);
void BuildDailyGiftPopup(game::UIPopupController& popups);
void BuildLuckyDrawPopup(game::UIPopupController& popups);
/// All four reveals: of a task, a chest, a daily gift and a spin.
void BuildRewardPopups(game::UIPopupController& popups);

}  // namespace scenes
