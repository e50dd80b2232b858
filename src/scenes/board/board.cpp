/*
 * Builds the root object of the board and supplies the helpers that the other board templates
 * share: a picture, a rig and a pooled template. BuildBoard gives its components templates instead
 * of finished tiles, lines and effects, so a level makes its own copies as it needs them.
 */
#include "engine/animation/skeleton.h"
#include "game/board/controller_level.h"
#include "game/board/factory_image.h"
#include "game/effects/effect_manager.h"
#include "game/flow/controller_time.h"
#include "scenes/board/templates.h"
#include "scenes/level_scene.h"

namespace scenes {

// The renderer sits on a new child, so the picture can be moved or given children of its own
// without disturbing `parent`.
SpriteRenderer& WorldPicture(SceneObject& parent, std::string name, Sprite sprite, float size, int sortingOrder,
                             Vec2 position) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    picture.Object().SetLocalPosition(position);
    picture.sprite = std::move(sprite);
    picture.size = Vec2(size);
    picture.sortingOrder = sortingOrder;
    return picture;
}

// `rig` is a name below Graphics/Rigs/: "hammer" loads Graphics/Rigs/hammer.
Skeleton& WorldRig(SceneObject& parent, std::string_view rig, float unitsPerRigUnit, int sortingOrder) {
    auto& skeleton = parent.AddChild("Rig").Add<Skeleton>("Graphics/Rigs/" + std::string(rig));
    skeleton.Object().SetScale(unitsPerRigUnit);
    skeleton.sortingOrder = sortingOrder;
    return skeleton;
}

// The category is what marks the copies as belonging to a level.
Template LevelTemplate(std::string name, Template::Builder build) {
    return {std::move(name), std::move(build), game::ControllerLevel::kLevelCategory};
}

void BuildBoard() {
    SceneObject& root = SceneObject::Create("Board");
    auto& board = root.Add<game::ControllerLevel>();
    board.WrapperItems = root.AddChild("WrapperItems");
    board.PrefabItem = TileTemplate();
    board.PrefabBrick = BrickTemplate();
    board.LinePrefab = LineTemplate();

    auto& effects = root.Add<game::EffectManager>();
    effects.hammerFly = FlyingHammerTemplate();
    effects.bombEffect = BlastTemplate();

    root.Add<game::ControllerFactory>();
    root.Add<game::ControllerTime>();
}

}  // namespace scenes
