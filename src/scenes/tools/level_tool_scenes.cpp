#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/fields.h"
#include "game/board/factory_image.h"
#include "game/screens/ui_loading.h"
#include "game/tools/load_all_level_datas.h"
#include "game/tools/ui_test_level.h"
#include "scenes/board/templates.h"
#include "scenes/level_scene.h"
#include "scenes/tools/tool_scenes.h"

namespace scenes {
namespace {

using namespace kit;
using game::UITestLevel;

/// A number field and its button. The Enter key does what the button does.
InputField& AddLauncherRow(UITestLevel& launcher, SceneObject& card, const std::string& caption, float y,
                           void (UITestLevel::*start)()) {
    constexpr std::size_t kMostDigits = 9;
    SceneObject& row = Group(card, caption, At({0, y}, {720, 190}));
    InkLabel(row, "Caption", caption, 42, AlongTop(60)).style.horizontal = HorizontalAlign::Left;
    InputField& field = TextField(row, "Number", "Number", At({220, 60}, {440, 120}, kBottomLeft));
    field.maxLength = kMostDigits;
    Button& button = TextButton(row, "Start", "Start", Tone::Main, At({-128, 60}, {256, 120}, kBottomRight));
    button.onClick.Wire(launcher, start);
    field.onSubmit.Connect(Owner::WhileExists(button), [&button](const std::string&) { button.onClick(); });
    return field;
}

SceneObject& BuildLauncher() {
    // Under the ads, which the game may show at any time.
    SceneObject& canvas = AddCanvas(nullptr, "LevelLauncher", order::kBanners - 1).Object();
    // Half off the screen, beside the boosters: the one place that hides no tile, with a banner or without.
    Button& open = TextButton(canvas, "OpenLauncher", "QA", Tone::Crazy, At({22, 205}, {140, 110}, kBottomLeft));
    Put(open.Object().GetInChildren<Text>()->Object(), Filling(52, 0, 12, 12));

    SceneObject& panel = Group(canvas, "Launcher");
    Blocker(panel, "Shade", kShade.WithAlpha(0.7f));
    SceneObject& card = Card(panel, "Card", "GO TO LEVEL", At({0, 0}, {880, 800}), Tone::Crazy);
    open.onClick.Wire(panel, &SceneObject::SetActive, true);
    CloseButton(card).onClick.Wire(panel, &SceneObject::SetActive, false);

    auto& launcher = canvas.Add<UITestLevel>();
    launcher.panel = panel;
    launcher.levelInput = AddLauncherRow(launcher, card, "Normal level", 185, &UITestLevel::StartLevel);
    launcher.challengeLevelInput =
        AddLauncherRow(launcher, card, "Challenge level", -45, &UITestLevel::StartLevelChallenge);
    launcher.message = Paragraph(card, "Message", "", 40, At({0, -255}, {720, 160}));
    launcher.message->color = ShadesOf(Tone::Danger).lip;
    return canvas;
}

Routine ShowOverGame(Ref<SceneObject> launcher) {
    launcher->KeepAcrossScenes();
    launcher->SetActive(false);
    while (Scene::Name() != game::UILoading::kGameScene) co_await NextFrame();
    launcher->SetActive(true);
}

}  // namespace

void BuildLevelTestScene() {
    // By way of the loading screen, so that the services have started as they have for a player.
    BuildLoadingScene();
    SceneObject& launcher = BuildLauncher();
    Routines::Start(launcher, ShowOverGame(launcher));
}

void BuildLevelSweepScene() {
    SceneObject::Create("Main Camera").Add<Camera>();
    Backdrop(AddCanvas(nullptr, "BackgroundCanvas", order::kBackground).Object(), "Background", "Graphics/Themes/1");

    SceneObject& root = SceneObject::Create("Sweep");
    root.Add<game::ControllerFactory>();
    auto& sweep = root.Add<game::LoadAllLevelDatas>();
    sweep.WrapperItems = root.AddChild("WrapperItems");
    sweep.PrefabItem = TileTemplate();
    sweep.PrefabBrick = BrickTemplate();

    SceneObject& canvas = AddCanvas(nullptr, "SweepCanvas", order::kScreens).Object();
    // There is no game here for a tile to report a tap to.
    Blocker(canvas, "NoTouch");
    SceneObject& top = Picture(canvas, "Top", Bar(Tone::Second), AlongTop(200)).Object();
    sweep.titleText = Label(top, "Title", "", 60, At({0, 42}, {1000, 80}));
    sweep.rulesText = Label(top, "Rules", "", 38, At({0, -36}, {1000, 60}));

    SceneObject& bottom =
        Picture(canvas, "Bottom", Plate(Tone::Second, 40), At({0, 90}, {1040, 260}, kBottom)).Object();
    sweep.progressBar = ProgressBar(bottom, "Progress", Tone::Accent, At({0, 62}, {960, 56}), kWell);
    sweep.errorText = Label(bottom, "Errors", "", 42, At({0, -28}, {960, 70}));
}

}  // namespace scenes
