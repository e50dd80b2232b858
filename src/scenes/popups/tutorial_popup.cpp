/*
 * Builds the tutorial popup: a card with a title, a text, a stage with four small pictures and a
 * button to close it. Each Draw function fills an empty group from the same tiles, arrows and
 * badges, and the groups are kept in popup.tuts. They lie on top of one another on the stage, so
 * the popup is meant to show one at a time.
 */
#include "engine/animation/animator.h"
#include "game/popups/ui_popup_tutorial.h"
#include "scenes/board/mock_board.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {
namespace {

using namespace kit;
using Property = AnimationClip::Property;

constexpr float kTile = 160;
constexpr float kPitch = 170;
// A share of the tile's size, to the right and down: a tile of 160 puts its badge at (48, -48),
// one of 260 at (78, -78).
constexpr Vec2 kBadgeCorner{0.3f, -0.3f};

void DrawBricks(SceneObject& picture) {
    constexpr float kRow = -60;
    constexpr float kAbove = kRow + kPitch;
    // The line climbs from the left lemon, passes above the brick and comes down to the right one,
    // with two bends. It is drawn first so that the tiles cover its ends.
    AddMatchLine(picture, kTile, 0, {{-kPitch, kRow}, {-kPitch, kAbove}, {kPitch, kAbove}, {kPitch, kRow}});
    Picture(picture, "Brick", "Graphics/UI/brick", At({0, kRow}, Vec2(kTile)));
    for (const float x : {-kPitch, kPitch}) MockTile(picture, "🍋", {x, kRow}, kTile);
}

void DrawShifting(SceneObject& picture) {
    constexpr float kRow = kPitch / 2;
    MockTile(picture, "🍇", {-kPitch, -kRow}, kTile);
    MockTile(picture, "🍒", {kPitch, -kRow}, kTile);
    Picture(picture, "Arrow", Symbol(Glyph::Back), At({0, -kRow}, {100, 100})).Object().SetRotation(90);
    // The tile rests at y 85 for a second, drops to -85 between the two others within 0.4 seconds,
    // and stays there until the loop starts over at 2.2.
    MockTile(picture, "🍉", {0, kRow}, kTile).Add<Animator>().clip = {
        .length = 2.2f,
        .loop = true,
        .tracks = {{.property = Property::Y, .keys = {{0, kRow}, {1, kRow}, {1.4f, -kRow, Ease::OutQuad}}}}};
}

void DrawBomb(SceneObject& picture) {
    constexpr float kLarge = 260;
    SceneObject& tile = Group(picture, "Tile", At({}));
    // Nothing animates the fill, so the picture stands still at 0.7.
    AddBombFace(tile, kLarge).fillAmount = 0.7f;
    Picture(tile, "Picture", "🍇", At({0, kLarge * 0.04f}, Vec2(kLarge * 0.62f)));
    Picture(tile, "Bomb", "💣", At(kBadgeCorner * kLarge, Vec2(kLarge / 2)));
}

void DrawHammer(SceneObject& picture) {
    constexpr float kRow = kPitch / 2;
    SceneObject& tile = MockTile(picture, "🌽", {-kPitch - 40, 0}, kTile);
    Picture(tile, "Badge", TileFace(Tone::Second), At(kBadgeCorner * kTile, {84, 84}));
    Picture(tile, "Hammer", "Graphics/UI/hammer", At(kBadgeCorner * kTile, {88, 88}));
    Picture(picture, "Arrow", Symbol(Glyph::Back), At({0, 0}, {100, 100})).Object().SetRotation(180);
    // The two tiles stand at y -85 and 85, one pitch apart, so they are centred on the arrow.
    for (const float y : {-kRow, kRow}) {
        Picture(MockTile(picture, "🍍", {kPitch + 40, y}, kTile), "Smash", "💥", At(kBadgeCorner * kTile, {90, 90}));
    }
}

}  // namespace

void BuildTutorialPopup(game::UIPopupController& popups) {
    auto& popup = AddSlidingPopup<game::UIPopupTutorial>(popups, game::PopupKind::Tutorial, "TutorialPopup", "Tutorial",
                                                         {kPopupWidth, 1060}, Tone::Second);
    SceneObject& card = *popup.popupContent;
    // The title made with the card is reused, so that the popup can change it. It is found by name
    // and used without a check, so the object must go on being called "Title".
    popup.tutTitle = card.FindDescendant("Title")->Get<Text>();
    popup.tutContent = Paragraph(card, "Content", "", 48, At({0, -670}, {740, 220}, kTop));

    SceneObject& stage = Picture(card, "Stage", Plate(Tone::Second, 44), At({0, -330}, {720, 420}, kTop)).Object();
    // In the order of TutorialPicture.
    for (const auto draw : {DrawBricks, DrawShifting, DrawBomb, DrawHammer}) {
        draw(*popup.tuts.emplace_back(Group(stage, "Picture")));
    }

    TextButton(card, "GotIt", "Got it", Tone::Main, At({0, 160}, {520, 160}, kBottom))
        .onClick.Wire(popup, &game::UIPopupTutorial::CloseClick);
}

}  // namespace scenes
