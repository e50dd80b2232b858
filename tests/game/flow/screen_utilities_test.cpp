/*
 * Resizes the window or steps through frames of fixed length, then reads the canvas match values,
 * the safe panel's edges and the loading marks.
 */
#include "game/screens/screen_utilities.h"

#include "engine/ui/widgets.h"
#include "game/screens/ui_loading.h"
#include "support/playing.h"

namespace game {
namespace {

using ScreenFit = support::Playing;

TEST_F(ScreenFit, TheCanvasesFollowTheWindowsProportions) {
    LaunchGame();
    // At 750 by 1000 the ratio is 0.75 and both canvases match 1; at 0.56 the main one goes to 0
    // and the popup one to 0.5.
    for (const auto& [width, main, popup] : {std::tuple{750, 1.f, 1.f}, {560, 0.f, 0.5f}}) {
        Resize(width, 1000);
        EXPECT_EQ(Find("MainCanvas")->Get<Canvas>()->Match(), main);
        EXPECT_EQ(Find("PopupCanvas")->Get<Canvas>()->Match(), popup);
    }
}

TEST_F(ScreenFit, ASafeAreaPanelAllowsForANotchThatIsNotReported) {
    Resize(540, 1170);
    LaunchGame();
    auto& panel = Find("MainCanvas")->AddChild("Panel").Add<SafeAreaCanvas>();
    panel.InitSafeArea();
    EXPECT_TRUE(panel.isNotchScreen);
    // Of the height of 1170, the top 70 are kept free.
    EXPECT_NEAR(panel.Object().WorldRect().max.y, 1100, 0.01);
    EXPECT_NEAR(panel.Object().WorldRect().min.y, 0, 0.01);
}

TEST_F(ScreenFit, TheLoadingScreenLightsAMarkEachHalfSecondAndOpensTheGameAfterTwo) {
    host.frameTime = 0.25;
    Launch();
    const auto lit = [] {
        std::string marks;
        for (const auto& apple : Find("LoadingCanvas")->Get<UILoading>()->activeApples) {
            marks += apple->IsActiveInHierarchy() ? '1' : '0';
        }
        return marks;
    };
    std::vector<std::string> seen;
    while (Scene::Name() != UILoading::kGameScene && seen.size() < 20) {
        Step();
        // The step itself may have opened the game scene, where there is no loading canvas to
        // read. Seven readings cover 1.75 seconds; the eighth step reaches two.
        if (Scene::Name() != UILoading::kGameScene) seen.push_back(lit());
    }
    // A frame a quarter of a second long: the first mark waits for more than half a second.
    EXPECT_EQ(seen, (std::vector<std::string>{"000", "000", "100", "110", "110", "111", "111"}));
}

}  // namespace
}  // namespace game
