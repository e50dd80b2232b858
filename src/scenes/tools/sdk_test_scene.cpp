#include <algorithm>
#include <array>

#include "engine/time/tween.h"
#include "scenes/kernel_scene.h"
#include "scenes/tools/test_page.h"
#include "scenes/tools/tool_scenes.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/tools/consoles/on_screen_debug_log.h"
#include "sdk/tools/panels/services_test_panel.h"
#include "sdk/tools/panels/test_scripts.h"
#include "sdk/widgets/background_fitter.h"

namespace scenes {
namespace {

using namespace kit;

constexpr float kTabsTop = 24;
/// Leaves a strip under the tabs for the frame-rate readout.
constexpr float kPagesTop = 274;
constexpr float kColumnWidth = 1032;
constexpr float kBannerRoom = 166;

struct PageEntry {
    const char* name;
    void (*fill)(TestPage&, const TestPageContext&);
};
constexpr std::array<PageEntry, 5> kPages{{{"Ads", FillAdsPage},
                                           {"Tools", FillToolsPage},
                                           {"Data", FillDataPage},
                                           {"Frames", FillFramesPage},
                                           {"Widgets", FillWidgetsPage}}};

/// A strip as wide as the pages, from `top` below the screen's top down to the banner.
Place ColumnFrom(float top) {
    return {{0, (kBannerRoom - top) / 2}, {kColumnWidth, -top - kBannerRoom}, kBottom, kTop};
}

void AddBackground(SceneObject& canvas) {
    Blocker(canvas, "Ground", kWell);
    Image& picture = Backdrop(canvas, "Background", "Graphics/Themes/1");
    picture.Object().Add<AspectFitter>();
    picture.Object().Add<sdk::BackgroundFitter>().size = picture.sprite.NaturalSize();
}

void AddLogFilter(sdk::UIDebugLog& log, sdk::LogType channel, const std::string& caption, Color color) {
    constexpr float kPitch = 186;
    const float x = 105 + kPitch * static_cast<float>(log.acceptedLogs.size());
    Image& plate = Picture(log.Object(), "Filter" + caption, Rounded(30), At({x, -70}, {kPitch - 10, 110}, kTopLeft));
    plate.takesPointer = true;
    InkLabel(plate.Object(), "Label", caption, 34, Filling(10)).color = kShade;
    log.acceptedLogs.push_back(channel);
    log.colors.push_back(color);
    log.filterImgs.emplace_back(plate);
    log.filterToggle.emplace_back(plate.Object().Add<Button>());
}

void FillLogPanel(SceneObject& object) {
    auto& log = object.Add<sdk::UIDebugLog>();
    log.maxLog = sdk::UIDebugLog::DefaultMaxLengthOfLog;
    // Lines that were kept before the panel existed belong to the second channel.
    AddLogFilter(log, sdk::LogType::Ads, "Ads", ShadesOf(Tone::Accent).top);
    AddLogFilter(log, sdk::LogType::Service, "Service", ShadesOf(Tone::Main).top);
    AddLogFilter(log, sdk::LogType::PopupAndScreen, "Screens", ShadesOf(Tone::Second).top);
    AddLogFilter(log, sdk::LogType::Bypass, "Bypass", ShadesOf(Tone::Card).bottom);
    log.deleteLog =
        IconButton(object, "ClearLog", Sprite::Load("🧹"), Tone::Second, At({-196, -70}, {112, 110}, kTopRight));
    log.close =
        IconButton(object, "CloseLog", Symbol(Glyph::Close), Tone::Danger, At({-72, -70}, {112, 110}, kTopRight));

    // Eight lines high. The newest is at the bottom, and older ones leave by the top.
    SceneObject& window = Group(object, "Window", Filling(26, 138, 26, 18));
    window.Add<Mask>();
    log.txt = Group(window, "Lines").Add<Text>();
    log.txt->style = {.size = 26,
                      .weight = FontWeight::Medium,
                      .horizontal = HorizontalAlign::Left,
                      .vertical = VerticalAlign::Bottom,
                      .fit = TextFit::Wrap};
}

void AddPages(SceneObject& pages, SceneObject& header, const TestPageContext& context) {
    constexpr float kPitch = kColumnWidth / kPages.size();
    constexpr Vec2 kTabSize{kPitch - 10, 112};
    float x = (kPitch - kColumnWidth) / 2;
    for (const auto& [name, fill] : kPages) {
        const Place place = At({x, -kTabsTop - kTabSize.y / 2}, kTabSize, kTop);
        x += kPitch;
        Button& tab = TextButton(header, std::string("Tab") + name, name, Tone::Card, place);
        tab.Object().GetInChildren<Text>()->style.size = 38;

        SceneObject& root = Group(pages, std::string("Page") + name);
        Picture(root, "Marker", Rounded(8), At(place.position - Vec2(0, 72), {kTabSize.x - 60, 16}, kTop),
                ShadesOf(Tone::Accent).top);
        TestPage page(Group(root, "View", ColumnFrom(kPagesTop)));
        fill(page, context);
        root.SetActive(context.panel.pages.empty());
        context.panel.pages.emplace_back(root);
        context.panel.showButtons.emplace_back(tab);
    }
}

/// A console that listens from the start, and stays out of sight until its button is pressed.
template <class Console>
Console& AddConsole(std::string name) {
    constexpr int kFactorForFingers = 72;
    auto& console = SceneObject::Create(std::move(name)).Add<Console>();
    console.DpiScalingFactor = kFactorForFingers;
    console.ShowButton = false;
    console.autoHideOnDevice = true;
    return console;
}

/// Hides the pages while a console, which is see-through, is open over them.
class ConsoleGround final : public Component {
public:
    Ref<Image> shade;
    std::vector<Ref<sdk::ConsoleBase>> consoles;

private:
    void OnUpdate() override {
        shade->SetEnabled(std::ranges::any_of(consoles, [](const auto& console) { return console->IsShow; }));
    }
};

/// It starts as late as the game does after its loading screen, or analytics would not be ready for its event.
void AddTestGame() {
    constexpr float kLoadingTime = 2;
    SceneObject& object = SceneObject::Create("TestGame").Add<sdk::TestGameManager>().Object();
    object.SetActive(false);
    DelayedCall(object, kLoadingTime, [&object] { object.SetActive(true); });
}

}  // namespace

void BuildSdkTestScene() {
    SceneObject& canvas = AddCanvas(nullptr, "SdkTest", order::kScreens).Object();
    AddBackground(canvas);
    SceneObject& header = Picture(canvas, "Header", Sprite(), AlongTop(kPagesTop - 24), kWell).Object();
    Picture(canvas, "Paper", Rounded(40), ColumnFrom(kPagesTop), ShadesOf(Tone::Card).top);
    SceneObject& pages = Group(canvas, "Pages");

    constexpr float kLogHeight = 426;
    Image& logPlate = Picture(canvas, "LogPanel", Rounded(40),
                              At({0, kBannerRoom + kLogHeight / 2}, {kColumnWidth, kLogHeight}, kBottom), kShade);
    logPlate.takesPointer = true;
    FillLogPanel(logPlate.Object());
    auto& panel = canvas.Add<sdk::ServicesTestPanel>();
    panel.logPanel = logPlate.Object();
    panel.logText = panel.logPanel->Get<sdk::UIDebugLog>()->txt;

    // Above the open list of a choice.
    SceneObject& popups = AddCanvas(nullptr, "TestPopups", order::kPopups).Object();
    AddPages(pages, header, {panel, popups});
    AddTestGame();
    SceneObject& over = AddCanvas(nullptr, "Consoles", order::kTools).Object();
    auto& ground = over.Add<ConsoleGround>();
    ground.shade = Blocker(over, "Ground", kWell);
    ground.consoles = {AddConsole<sdk::OnScreenDebugLog>("EventConsole"),
                       AddConsole<sdk::OnScreenDebugLogForUIDebugLog>("SdkLogConsole")};

    // Last, so that the log panel has its first lines.
    BuildKernel();
}

}  // namespace scenes
