/// The star map: a trail that winds up through the sky from island to island.

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/ui/scroll_culler.h"
#include "engine/ui/scroll_view.h"
#include "game/data/operation_level_data.h"
#include "game/screens/controller_ui_main_menu.h"
#include "game/screens/map_manager.h"
#include "game/screens/scroll_rect_ensure_visible.h"
#include "game/screens/ui_land_view.h"
#include "scenes/level_scene.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {
namespace {

using namespace kit;

constexpr float kLandSize = 600;
/// From one land up to the next.
constexpr float kPitch = 660;
/// Below the middle of the first land, and above that of the last.
constexpr float kMargin = 470;
/// How far from the middle the lands stand, in turn. Neighbours are on opposite sides.
constexpr std::array kWinding{-225.f, 215.f, -185.f, 235.f, -235.f, 190.f};
constexpr std::array kTravellers{"🎈", "🕊", "🪁", "🦋", "🛩", "🌈", "🦅"};

float SideOf(std::size_t index) {
    return kWinding[index % kWinding.size()];
}

/// Stepping stones from the land below, `across` to the side, to the origin. The picture is centred between the two.
Sprite Trail(float across, std::string_view fill, std::string_view lip) {
    constexpr int kSteps = 15;
    constexpr float kBorder = 60;
    const Vec2 from(across, -kPitch);
    const Vec2 size(std::abs(across) + 2 * kBorder, kPitch);
    std::string stones;
    // The first and the last steps would be hidden by the islands.
    for (int step = 4; step <= kSteps - 3; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / kSteps;
        const Vec2 point(across * (1 - 1.06f * std::sin(angle)), -kPitch * std::cos(angle) - 30);
        const Vec2 at = size / 2.f + (point - from / 2.f) * Vec2(1, -1);
        stones += fmt::format(R"(<ellipse cx="{0}" cy="{1}" rx="23" ry="16" fill="{3}"/>)"
                              R"(<ellipse cx="{0}" cy="{2}" rx="23" ry="15" fill="{4}"/>)",
                              at.x, at.y, at.y - 6, lip, fill);
    }
    return Sprite::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                       size.x, size.y, stones));
}

/// The pale trail that is always there, and over it the golden one, which is returned.
SceneObject& AddTrail(SceneObject& stretch, std::size_t index) {
    if (index == 0) return Group(stretch, "Path");
    const float across = SideOf(index - 1) - SideOf(index);
    const Place place = At({SideOf(index) + across / 2, -kPitch / 2}, {kLandSize * 2, kPitch});
    Picture(stretch, "Trail", Trail(across, "#ffffff", "#b9dcf5"), place);
    return Picture(stretch, "Path", Trail(across, "#ffd45a", "#c9731a"), place).Object();
}

/// Fills the sky across from a land, and beyond the trail on wide screens.
void AddScenery(SceneObject& stretch, std::size_t index) {
    const float away = SideOf(index) < 0 ? 1 : -1;
    const float variation = static_cast<float>(index * 7 % 5) * 22;
    const auto cloud = [&stretch](Vec2 position, float width, float alpha) {
        Picture(stretch, "Cloud", "Graphics/Lands/Scenery/cloud", At(position, Vec2(width))).color.a = alpha;
    };
    cloud({away * (470 - variation / 2), -130 + variation}, 300, 0.9f);
    cloud({away * -(560 + variation), -290}, 220, 0.6f);
    cloud({away * (820 + 3 * variation), 160}, 300, 0.7f);

    Image& traveller =
        Picture(stretch, "Traveller", kTravellers[index % kTravellers.size()], At({away * 430, 0}, {96, 96}));
    AddSwing(traveller.Object(), AnimationClip::Property::Y, 110 + variation / 2, 136 + variation / 2, 3.4f);
}

/// The first line of the sign that stands on an unlocked land's name, with the sign's board.
void BuildLevelLabel(SceneObject& root) {
    Put(root, At({}, {280, 46}));
    Picture(root, "Frame", Rounded(28), At({0, -19}, {300, 110}), ShadesOf(Tone::Accent).lip);
    Picture(root, "Board", Plate(Tone::Card, 24), At({0, -19}, {290, 100}));
    root.Add<game::UILandElement>().elementText = InkLabel(root, "Value", "", 35, Filling(8, 0, 8, 0));
}

void BuildStarLabel(SceneObject& root) {
    Put(root, At({}, {200, 46}));
    Picture(root, "Icon", "Graphics/UI/star", At({24, 6}, {46, 46}, kLeft));
    root.Add<game::UILandElement>().elementText = InkLabel(root, "Value", "", 35, Filling(50, -4, 0, 4));
}

game::UILandView& AddLand(SceneObject& stretch, const game::StarMapData& record, float side) {
    constexpr float kNameY = -262;
    SceneObject& object = Group(stretch, fmt::format("Land{}", record.id), At({side, 0}, Vec2(kLandSize)));
    auto& land = object.Add<game::UILandView>();
    auto& button = object.Add<Button>();
    button.colors.disabled = kWhite;
    Blocker(object, "Touch");
    land.landImg = Picture(object, "Picture", game::MapManager::LoadLandSprite(record.id, false), Filling());
    button.image = land.landImg;

    Picture(object, "NamePlate", Rounded(30), At({0, kNameY - 6}, {400, 68}), kWell);
    land.landName = Label(object, "Name", "", 42, At({0, kNameY - 6}, {360, 60}));
    return land;
}

void AddLands(ScrollView& view, game::MapManager& map) {
    const std::vector<game::StarMapData> records = game::OperationLevelData::LoadStarMapData().StarMapDataList;
    PrepareScrolling(view, 2 * kMargin + kPitch * (static_cast<float>(records.size()) - 1));
    const Template levelLabel("Levels", BuildLevelLabel);
    const Template starLabel("Stars", BuildStarLabel);

    // From the top down, so that each trail passes behind the land that it leaves.
    map.uILandViews.resize(records.size());
    for (std::size_t index = records.size(); index-- > 0;) {
        const Vec2 position(0, kMargin + kPitch * static_cast<float>(index));
        SceneObject& stretch = Group(*view.content, "Stretch", At(position, {kLandSize, 2 * kPitch}, kBottom));
        stretch.SetActive(false);
        AddScenery(stretch, index);
        SceneObject& path = AddTrail(stretch, index);

        game::UILandView& land = AddLand(stretch, records[index], SideOf(index));
        land.canvasGroup = land.Object().Add<CanvasGroup>();
        land.pathObj = path;
        land.levelLabelTemplate = levelLabel;
        land.starLabelTemplate = starLabel;
        map.uILandViews[index] = land;
    }
}

}  // namespace

void BuildMapScreen(SceneObject& root, game::ControllerUIMainMenu& home) {
    auto& map = root.Add<game::MapManager>();
    AddSky(root);

    // It reaches under the bar's lip, so that no seam shows.
    SceneObject& lands = Group(root, "Lands", Filling(0, kPageBarHeight - 10, 0, 0));
    auto& view = lands.Add<ScrollView>();
    lands.Add<ScrollCuller>();
    map.scrollRectMap = lands.Add<game::ScrollRectEnsureVisible>();
    map.scrollRectMap->scrollRect = view;
    AddLands(view, map);

    SceneObject& bar = AddPageBar(root, Tone::Second);
    home.ButtonCloseMap = AddBackButton(bar);
    map.highestLevel = Counter(bar, "HighestLevel", Sprite::Load("👑"), At({-490, 6}, {250, 80}, kRight));
    map.coinTxt = AddCoinCounter(bar, {-170, 6}, kRight);
}

}  // namespace scenes
