/*
 * Assembles the level scene: the lasting objects and the camera, then one canvas for the screens
 * and another for the popups, then the manager, and last the board. The popup controller is built
 * before the manager, and the manager before the screens, whose roots it holds. That single
 * controller is handed from one popup builder to the next and collects what they make, so nothing
 * here keeps a list of its own.
 */
#include "scenes/level_scene.h"

#include "engine/render/camera.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"
#include "game/screens/screen_utilities.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace kit;

/// Later popups are drawn over earlier ones.
void BuildPopups(SceneObject& canvas) {
    auto& popups = canvas.Add<game::UIPopupController>();
    // The controller sits on the canvas itself, so this blocker and the popups share a parent.
    // Being added first, it lies behind them all. It starts inactive and fully transparent.
    popups.panelPopupImg = Blocker(canvas, "PanelPopup", kShade.WithAlpha(0));
    popups.panelPopup = popups.panelPopupImg->Object();
    popups.panelPopup->SetActive(false);

    BuildTutorialPopup(popups);
    BuildBoosterOfferPopup(popups);
    BuildLosePopup(popups);
    BuildPausePopup(popups);
    BuildShopPopup(popups);
    // The settings card has a button for the policy, so the policy is built after it and covers it
    // if both show.
    BuildHomeSettingsPopup(popups);
    BuildPolicyPopup(popups);
    BuildSelectLevelPopup(popups);
    BuildCrazyChallengePopup(popups);
    BuildNewThemesPopup(popups);
    BuildNotifyPopup(popups);
    BuildRatePopup(popups);
    BuildWinPopup(popups);
    BuildUnlockChallengePopup(popups);
    BuildDailyGiftPopup(popups);
    BuildLuckyDrawPopup(popups);
    BuildRewardPopups(popups);
}

SceneObject& AddScreen(SceneObject& canvas, std::string name) {
    SceneObject& root = Group(canvas, std::move(name));
    // All four screens cover the same area, so each starts hidden.
    root.SetActive(false);
    return root;
}

void BuildScreens(SceneObject& canvas, game::Manager& manager) {
    manager.PanelGamePlay = AddScreen(canvas, "PanelGamePlay");
    manager.PanelMainMenu = AddScreen(canvas, "PanelMainMenu");
    manager.PanelMap = AddScreen(canvas, "PanelMap");
    manager.PanelChallenge = AddScreen(canvas, "PanelChallenge");

    // The game screen is an argument here, so it is complete before the tutorial that refers to
    // its bar is built.
    BuildTutorial(*manager.PanelGamePlay, BuildGameScreen(*manager.PanelGamePlay));
    BuildThemeBackground(*manager.PanelGamePlay);
    // The home screen comes before the map and challenge screens because both builders take its
    // controller.
    game::ControllerUIMainMenu& home = BuildHomeScreen(*manager.PanelMainMenu);
    BuildMapScreen(*manager.PanelMap, home);
    BuildChallengeScreen(*manager.PanelChallenge, home);
}

/// A canvas that leaves its scaling to `SetCanvasScaler`.
Canvas& AddScaledCanvas(std::string name, int sortingOrder) {
    Canvas& canvas = AddCanvas(nullptr, std::move(name), sortingOrder);
    canvas.showsWholeReference = false;
    return canvas;
}

}  // namespace

// Components are created in the order built. The manager needs the player's data, the sounds and the popups, and
// loads the counts that the screens then read.
void BuildLevelScene() {
    BuildLastingObjects();
    SceneObject::Create("Main Camera").Add<Camera>();

    auto& scaler = SceneObject::Create("CanvasScaler").Add<game::SetCanvasScaler>();
    scaler.canvasScaler = AddScaledCanvas("MainCanvas", order::kScreens);
    scaler.canvasScalerPopup = AddScaledCanvas("PopupCanvas", order::kPopups);
    BuildPopups(scaler.canvasScalerPopup->Object());

    auto& manager = SceneObject::Create("Manager").Add<game::Manager>();
    BuildScreens(scaler.canvasScaler->Object(), manager);
    BuildBoard();
}

// The strip starts with no height of its own and leaves that to the component. The object returned
// is the strip itself.
SceneObject& AddBannerSpacer(SceneObject& root) {
    return Group(root, "BannerSpacer", AlongBottom(0)).Add<game::BannerHeightLoad>().Object();
}

}  // namespace scenes
