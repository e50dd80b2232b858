/*
 * Builds the two things that occupy the board's slots, tiles and bricks. A tile is a tree: the
 * root has the collider and the movement, SubRoot is what the hint animates, and the picture below
 * it carries the face and all marks. The item component gets a reference to each part, and the
 * templates of the effects it sets off.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/input/physics.h"
#include "game/board/item.h"
#include "game/board/moving.h"
#include "game/effects/idle_loops.h"
#include "rules/board_layout.h"
#include "scenes/board/mock_board.h"
#include "scenes/board/templates.h"

namespace scenes {
namespace {

using namespace kit;
using Property = AnimationClip::Property;

// Larger than kPictureSize, so that a rim of the face shows around the picture.
constexpr float kFaceSize = 2.44f;
/// The picture stands on the face's middle, above the lip.
constexpr Vec2 kLift{0, 0.09f};
// The lower right corner, measured from the picture's middle. The bomb and the hammer badge both
// use it.
constexpr Vec2 kBadgeCorner{0.74f, -0.78f};

/// Depths within a tile, small enough that two overlapping tiles never interleave.
constexpr float kFaceDepth = 0.03f;
// The smaller depth is nearer. With the picture at 0, the bomb card at 0.01 covers the selection
// at 0.02, which covers the plain face at 0.03, though all of them share one sorting order.
constexpr float kPickedDepth = 0.02f;
constexpr float kCounterDepth = 0.01f;

// The tile grows by 14 percent, shakes 7 degrees each way between 0.2 and 0.6 seconds, and is back
// to normal at 0.8. The remaining 0.3 seconds are a rest before the next round.
AnimationClip HintClip() {
    return {
        .length = 1.1f,
        .loop = true,
        .tracks = {{.property = Property::Scale, .keys = {{0, 1}, {0.2f, 1.14f}, {0.6f, 1.14f}, {0.8f, 1}}},
                   {.property = Property::Rotation, .keys = {{0, 0}, {0.2f, 0}, {0.3f, 7}, {0.45f, -7}, {0.6f, 0}}}}};
}

/// A gold face, and a frame that shows without colour.
SceneObject& AddSelection(SceneObject& picture) {
    SceneObject& face =
        WorldPicture(picture, "Picked", TileFace(Tone::Accent), kFaceSize, layer::kTiles, -kLift).Object();
    face.SetDepth(kPickedDepth);
    WorldPicture(face, "Frame", Sprite::Load("Graphics/UI/tile_picked"), 2.7f, layer::kTileMarks);
    // The animator sits on the face and finds the frame by name, so the track's "Frame" must match
    // the child's name.
    face.Add<Animator>().clip = {.length = 0.18f,
                                 .tracks = {{.object = "Frame", .keys = {{0, 1.2f}, {0.18f, 1, Ease::OutQuad}}}}};
    return face;
}

Image& AddBombCard(SceneObject& picture) {
    SceneObject& card = picture.AddChild("BombCard");
    card.SetDepth(kCounterDepth);
    card.SetLocalPosition(-kLift);
    Image& counter = AddBombFace(card, kFaceSize);

    // The card is shifted down by kLift, and adding kLift here cancels that: -0.69 within the card
    // is -0.78 from the picture, the height of the hammer badge.
    SceneObject& bomb =
        WorldPicture(card, "Bomb", Sprite::Load("💣"), 1.25f, layer::kTileMarks, kBadgeCorner + kLift).Object();
    bomb.Add<Animator>().clip = {.length = 1, .loop = true, .tracks = {{.keys = {{0, 1}, {0.15f, 1.18f}, {0.45f, 1}}}}};
    return counter;
}

SceneObject& AddHammerProp(SceneObject& picture) {
    SceneObject& prop = picture.AddChild("HammerProp");
    prop.SetLocalPosition(kBadgeCorner);
    WorldPicture(prop, "Badge", TileFace(Tone::Second), 1.1f, layer::kTileMarks);
    prop.Add<game::HammerItem>().hammerAnim = WorldRig(prop, "hammer", 0.006f, layer::kTileMarks);
    prop.SetActive(false);
    return prop;
}

}  // namespace

Template TileTemplate() {
    // The effect templates and the face are made once, when the tile template is, and every copy
    // of the tile shares them.
    return LevelTemplate("Tile", [sparkle = SparkleTemplate(), run = RunTemplate(), fly = ButterflyTemplate(),
                                  face = TileFace(Tone::Card)](SceneObject& root) {
        root.Add<BoxCollider>();
        root.Add<game::Moving>();
        auto& item = root.Add<game::Item>();
        // The hint scales and turns this child and not the root, so the collider keeps its shape
        // meanwhile.
        item.subRoot = root.AddChild("SubRoot");
        item.AnimatorHint_2 = item.subRoot->Add<Animator>();
        item.AnimatorHint_2->clip = HintClip();

        item.ItemImage = WorldPicture(*item.subRoot, "Picture", {}, kPictureSize, layer::kTiles, kLift);
        SceneObject& picture = item.ItemImage->Object();
        // The face hangs below the picture, which is raised by 0.09, so -kLift brings it back to
        // the tile's middle.
        item.BgImage = WorldPicture(picture, "Face", face, kFaceSize, layer::kTiles, -kLift);
        item.BgImage->Object().SetDepth(kFaceDepth);
        item.PickedImage = AddSelection(picture);
        item.HintImage =
            WorldPicture(picture, "Hint", Sprite::Load("Graphics/UI/tile_hint"), 2.66f, layer::kTileMarks, -kLift)
                .Object();
        item.ImageBombCounter = AddBombCard(picture);
        item.ImageHammerProp = AddHammerProp(picture);

        item.StarEffect = sparkle;
        item.runItem = run;
        item.flyItem = fly;
        item.tutColors = {kWhite, Color::Hex(0x8e9cc0)};
    });
}

// Unlike a tile, a brick gets no Moving component.
Template BrickTemplate() {
    return LevelTemplate("Brick", [](SceneObject& root) {
        root.Add<BoxCollider>().SetSize(Vec2(rules::kTileSize));
        root.Add<game::Brick>();
        // Under the tiles, even those that stay behind in a shuffle.
        WorldPicture(root, "Picture", Sprite::Load("Graphics/UI/brick"), kFaceSize, layer::kTiles - 1);
    });
}

}  // namespace scenes
