/*
 * Describes the short-lived objects of play: the match line, the stars and sparks, and the things
 * that fly or run over the board. Each function returns a template whose builder fills a fresh
 * root when a copy is made. The line carries the star template with it, and TileTemplate takes the
 * sparkle, the runner and the butterfly, while BuildBoard passes on the rest.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "game/board/controller_line.h"
#include "game/effects/leave_effects.h"
#include "rules/board_layout.h"
#include "scenes/board/mock_board.h"
#include "scenes/board/templates.h"

namespace scenes {

using namespace kit;

Template LineTemplate() {
    return {"Line", [star = ScoreStarTemplate()](SceneObject& root) {
                AddMatchLine(root, rules::kTileSize, layer::kLine);
                root.Add<game::ControllerLine>().PrefabStar = star;
            }};
}

Template ScoreStarTemplate() {
    return LevelTemplate("ScoreStar", [](SceneObject& root) {
        // Serves as the clip's length, its last key and the time of its event, so that all three
        // stay together when it changes.
        constexpr float kAppearTime = 0.25f;
        auto& star = root.Add<game::DeathStar>();
        star.sprRender = WorldPicture(root, "Picture", Sprite::Load("Graphics/UI/star"), 1.15f, layer::kOverBars);
        star.animator = root.Add<Animator>();
        // The clip does not start by itself when a star is switched on; the game has to play it.
        star.animator->playOnEnable = false;
        star.animator->clip = {.length = kAppearTime,
                               .tracks = {{.keys = {{0, 0}, {kAppearTime, 1, Ease::OutBack}}}},
                               .events = {{kAppearTime, "ScaleComplete"}}};
        // The event comes at 0.25, where the scale reaches 1, so ScaleComplete runs once the star
        // has its full size. The lambda holds a reference to the star, which is why the connection
        // is bound to the star's life.
        star.animator->onEvent.Connect(Owner::WhileExists(star), [&star](const std::string&) { star.ScaleComplete(); });
    });
}

Template SparkleTemplate() {
    return LevelTemplate("Sparkle", [](SceneObject& root) {
        auto& sparks = root.Add<ParticleSystem>();
        sparks.sprite = Sprite::Load("Graphics/UI/sparkle");
        sparks.colors = {kWhite, ShadesOf(Tone::Accent).top, ShadesOf(Tone::Accent).bottom};
        sparks.sortingOrder = layer::kEffects;
        sparks.burst = 14;
        sparks.area = {0.8f, 0.8f};
        sparks.speed = {4, 9};
        sparks.drag = 4;
        sparks.lifetime = {0.35f, 0.5f};
        sparks.size = {0.6f, 1.2f};
        sparks.spin = {-180, 180};
        sparks.endScale = 0.3f;
    });
}

Template RunTemplate() {
    return LevelTemplate("Runner", [](SceneObject& root) {
        // The sprite is left empty here, since one template serves tiles of all pictures. Its
        // square is 1.76 * 1.2, about 2.11 units.
        root.Add<game::RunItem>().renderer = WorldPicture(root, "Picture", {}, kPictureSize * 1.2f, layer::kEffects);
    });
}

Template ButterflyTemplate() {
    return LevelTemplate("Butterfly", [](SceneObject& root) {
        Skeleton& rig = WorldRig(root, "butterfly", 0.017f, layer::kEffects);
        // The rig's head points up, and a path turns an object's x axis ahead.
        rig.Object().SetRotation(-90);
        root.Add<game::ButterflyItem>().anim = rig;
    });
}

Template FlyingHammerTemplate() {
    return LevelTemplate("FlyingHammer", [](SceneObject& root) { WorldRig(root, "hammer", 0.016f, layer::kOverBars); });
}

Template BlastTemplate() {
    return LevelTemplate("Blast", [](SceneObject& root) { WorldRig(root, "bomb_blast", 0.02f, layer::kEffects); });
}

}  // namespace scenes
