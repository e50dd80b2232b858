#pragma once

/// The line that a match draws, and the stars it sheds: one point for each cell of the path.

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

/// Draws the board's last path each time it is enabled, and then hides itself.
class ControllerLine final : public Component {
public:
    void CreateEffect();
    /// Starts a star on each cell between two points of a path, and returns where.
    std::vector<Vec2> Interpolation(Vec2 p1, Vec2 p2);

    Signal<> OnLineComplete;
    Template PrefabStar;

private:
    void OnEnable() override;
    Routine Play();
    void SpawnStar(Vec2 point);
};

/// A point of score on its way to the bar.
class DeathStar final : public Component {
public:
    void StartEffect();
    /// The end of the appear animation.
    void ScaleComplete();
    /// Shows the star at its full size, for a flight that someone else moves.
    void ShowAtRest();

    Ref<Animator> animator;
    Ref<SpriteRenderer> sprRender;

private:
    void Fly();
    void TweenMoveComplete();

    Vec2 targetPosition_;
};

}  // namespace game
