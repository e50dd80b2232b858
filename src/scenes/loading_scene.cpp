#include "engine/animation/animator.h"
#include "game/screens/screen_utilities.h"
#include "game/screens/ui_loading.h"
#include "scenes/board/mock_board.h"
#include "scenes/kernel_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/level_scene.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/kernel/kernel.h"

namespace scenes {
namespace {

using namespace kit;

/// In seconds. The time gaps only count from an earlier ad, so the first one is held back by loading it late.
constexpr float kPlayBeforeFirstInterstitial = 120;
/// Early enough to precede the request that the first level makes, whose banner it would otherwise replace in full
/// view.
constexpr float kFirstBannerDelay = 0.65f;

void AddTitle(SceneObject& screen) {
    Text& title = Label(screen, "Title", "Twinpath", 200, At({0, 470}, {1000, 280}), Color::Hex(0xb35a14));
    title.color = ShadesOf(Tone::Accent).top;
}

/// Two tiles and the path that joins them.
void AddEmblem(SceneObject& screen) {
    constexpr float kTile = 230;
    constexpr Vec2 kFirst{-250, 110};
    SceneObject& emblem = Group(screen, "Emblem", At({0, 20}));
    AddMatchLine(emblem, kTile, 0, {kFirst, {0, kFirst.y}, {0, -kFirst.y}, -kFirst});
    for (const Vec2& position : {kFirst, -kFirst}) MockTile(emblem, "🍓", position, kTile);
    for (const float y : {kFirst.y, -kFirst.y}) Picture(emblem, "Star", "Graphics/UI/star", At({0, y}, {110, 110}));
}

SceneObject& AddMark(SceneObject& row, float x) {
    constexpr Vec2 kSize{96, 96};
    Picture(row, "Place", "🍎", At({x, 0}, kSize)).color = kShade.WithAlpha(0.35f);
    SceneObject& apple = Picture(row, "Apple", "🍎", At({x, 0}, kSize)).Object();
    apple.Add<Animator>().clip = {.length = 0.3f, .tracks = {{.keys = {{0, 0}, {0.3f, 1, Ease::OutBack}}}}};
    apple.SetActive(false);
    return apple;
}

}  // namespace

void BuildLoadingScene() {
    auto& network = *BuildKernel().Object().GetInChildren<sdk::AdsInstanceAdmob>();
    network.timeStartLoadAds.timeLoadInterstitial = kPlayBeforeFirstInterstitial;
    network.timeStartLoadAds.timeLoadBanner = kFirstBannerDelay;
    BuildLastingObjects();

    SceneObject& screen = AddCanvas(nullptr, "LoadingCanvas", order::kScreens).Object();
    Backdrop(screen, "Background", "Graphics/Themes/1");
    AddTitle(screen);
    AddEmblem(screen);

    SceneObject& row =
        Picture(screen, "Marks", Rounded(70), At({0, 400}, {440, 140}, kBottom), kWell.WithAlpha(0.6f)).Object();
    screen.Add<game::UILoading>().activeApples = {AddMark(row, -130), AddMark(row, 0), AddMark(row, 130)};
    Label(screen, "Loading", "Loading...", 56, At({0, 260}, {600, 90}, kBottom));
    screen.Add<game::Version>().VersionText = Label(screen, "Version", "", 36, At({0, 70}, {400, 60}, kBottom));
}

}  // namespace scenes
