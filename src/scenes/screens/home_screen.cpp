/// The home screen: the player's land afloat under the title, the play button, and a bar of doors to the rest.

#include "game/screens/controller_ui_main_menu.h"
#include "game/screens/multi_image_button.h"
#include "scenes/level_scene.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::ControllerUIMainMenu;
using Property = AnimationClip::Property;

constexpr float kBarHeight = 280;
constexpr float kDoorPitch = 240;

// The same word is drawn twice. The shadow comes first and 12 lower, so that it lies behind the
// title, and it uses one colour for both letters and outline to read as a solid shape.
void AddTitle(SceneObject& root) {
    const auto word = [&root](std::string name, Vec2 position, Color color, Color outline) {
        Text& text = Label(root, std::move(name), "Twinpath", 176, At(position, {960, 240}, {0.5f, 0.825f}), outline);
        text.color = color;
    };
    const Color shadow = Color::Hex(0x7a3c0e);
    word("TitleShadow", {0, -12}, shadow, shadow);
    word("Title", {}, ShadesOf(Tone::Accent).top, Color::Hex(0xb05a14));
}

void AddLand(SceneObject& root, ControllerUIMainMenu& home) {
    // It shrinks on a squat screen, to stay between the title and a play button that a banner has lifted.
    constexpr float kAbovePlayButton = 680;
    // The anchors run from the bottom edge to 77% of the height, and the negative height takes 680
    // off the lower end. On a root 1920 high, the room reaches from 680 to about 1478, which
    // leaves about 798 for the land.
    SceneObject& room =
        Group(root, "LandRoom", {{0, kAbovePlayButton / 2}, {780, -kAbovePlayButton}, kBottom, {0.5f, 0.77f}});
    SceneObject& land = Group(room, "Land", At({}));
    // The land keeps its ratio inside the room, so a lower room makes it narrower as well.
    land.Add<AspectFitter>().mode = AspectFitter::Mode::FitInParent;
    home.currentLandImg = Picture(land, "Picture", "Graphics/Map/1_2", Filling());
    // The swing moves the picture alone. The name plate is a child of the land, not of the
    // picture, and so stays still.
    AddSwing(home.currentLandImg->Object(), Property::Y, -8, 10, 4.5f);

    Image& plate = Picture(land, "LandName", Rounded(42), At({}, {500, 84}, {0.5f, 0.2f}), kWell.WithAlpha(0.85f));
    home.currentLandName = Label(plate.Object(), "Label", "", 48, Filling(24, 0, 24, 0));
}

/// A square button of the bottom bar with its caption, the descendant "Caption", below.
SceneObject& AddDoor(SceneObject& bar, std::string name, std::string caption, float slot) {
    // Slots count from the middle: -1.5 puts a door at x = -360, and the next at -120. Doors are
    // 176 wide, which leaves 64 between them.
    SceneObject& door = Group(bar, std::move(name), At({slot * kDoorPitch, 34}, {176, 170}));
    // The caption is part of the button, which makes the target as tall as the bar.
    Label(door, "Caption", std::move(caption), 42, At({0, -42}, {kDoorPitch - 12, 64}, kBottom)).takesPointer = true;
    return door;
}

// Both callers call Dress on the button before this.
Image& AddDoorIcon(Button& button, std::string_view picture) {
    return Picture(FaceOf(button), "Icon", picture, At({0, 7}, {118, 118}));
}

Button& AddPlainDoor(SceneObject& bar, std::string name, std::string caption, std::string_view picture, float slot) {
    auto& button = AddDoor(bar, std::move(name), std::move(caption), slot).Add<Button>();
    Dress(button, Tone::Card);
    AddDoorIcon(button, picture);
    return button;
}

// This door is made of several pictures, so it gets a MultiImageButton and a list of the images
// that belong to it. A picture added to the door later has to be added to that list too.
void AddWheelDoor(SceneObject& bar, ControllerUIMainMenu& home, float slot) {
    SceneObject& door = AddDoor(bar, "Spin", "Spin", slot);
    auto& button = door.Add<game::MultiImageButton>();
    Dress(button, Tone::Card);
    Image& wheel = AddDoorIcon(button, "Graphics/UI/wheel");
    Image& hub = Picture(FaceOf(button), "Hub", "Graphics/UI/wheel_hub", At({0, 7}, {32, 32}));
    Image& pointer = Picture(FaceOf(button), "Pointer", "Graphics/UI/wheel_pointer", At({0, 60}, {30, 40}));
    door.Add<game::MultiImageTargetGraphics>().targetImages = {button.image, wheel, hub, pointer};

    // The animator is on the wheel alone. The hub and the pointer are its siblings, so they
    // neither turn nor swell with it.
    auto& twirl = wheel.Object().Add<Animator>();
    // The wheel makes two full turns, slowing down until 1.8, then rests until the clip starts
    // again at 3.5. Since -720 is a whole number of turns, the jump back to 0 can't be seen.
    twirl.clip = {.length = 3.5f,
                  .loop = true,
                  .tracks = {{"", Property::Rotation, {{0, 0}, {1.8f, -720, Ease::OutCubic}}},
                             {"", Property::Scale, {{0, 1}, {0.25f, 1.12f}, {1.2f, 1}}}},
                  .events = {}};
    home.ButtonLuckyDraw = button;
    home.luckyDrawBtnAnim = twirl;
}

/// The bar and the play button stand on the banner's spacer, and rise with it.
void AddBottom(SceneObject& root, ControllerUIMainMenu& home) {
    SceneObject& spacer = AddBannerSpacer(root);
    // The bar's picture fills the bar alone, so the strip below it needs a colour of its own.
    spacer.Add<Image>().color = ShadesOf(Tone::Second).lip;
    SceneObject& bar = Group(spacer, "Bar", {{}, {0, kBarHeight}, kTopLeft, kTopRight, kBottom});
    // Only this picture is turned over. The doors are children of the bar itself, and so stay
    // upright.
    Picture(bar, "Body", Bar(Tone::Second), Filling()).Object().SetScale({1, -1});

    home.ButtonShop = AddPlainDoor(bar, "Shop", "Shop", "🛍", -1.5f);
    home.ButtonMap = AddPlainDoor(bar, "Map", "Map", "🗺", -0.5f);
    home.ButtonChallengeMap = AddPlainDoor(bar, "Challenge", "", "Graphics/UI/trophy", 0.5f);
    // The door's caption starts empty and doubles as the time text. It is the one text made in
    // this door, so the search finds it; another text added to the door could be found in its
    // place.
    home.TextChallengeTime = home.ButtonChallengeMap->Object().GetInChildren<Text>();
    AddWheelDoor(bar, home, 1.5f);

    home.ButtonPlay = TextButton(bar, "Play", "", Tone::Main, At({0, 160}, {620, 200}, kTop));
    home.currentLevel = home.ButtonPlay->Object().GetInChildren<Text>();
}

}  // namespace

// The backdrop comes first and the counter and settings button last, so that each layer lies over
// the one before. The returned component is not complete yet: BuildMapScreen sets its
// ButtonCloseMap.
ControllerUIMainMenu& BuildHomeScreen(SceneObject& root) {
    auto& home = root.Add<ControllerUIMainMenu>();
    Backdrop(root, "Meadow", "Graphics/Themes/1");
    AddTitle(root);
    AddLand(root, home);
    AddBottom(root, home);
    home.TextUserCoin = AddCoinCounter(root, {190, -100}, kTopLeft);
    home.ButtonSettings =
        IconButton(root, "Settings", Symbol(Glyph::Gear), Tone::Second, At({-100, -100}, {124, 128}, kTopRight));
    return home;
}

}  // namespace scenes
