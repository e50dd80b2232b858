/*
 * Draws the board's current path and turns it into points of score. Enabling the line starts Play,
 * which fills the layers, sheds a star on each cell, signals the board and hides the line for
 * reuse. A star adds to the earned score when it appears, rests, flies to the current star on the
 * bar, and adds to the shown score when it lands.
 */
#include "game/board/controller_line.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/world_renderers.h"
#include "engine/time/tween.h"
#include "game/board/controller_level.h"
#include "game/data/game_define.h"

namespace game {
namespace {

constexpr float kLineTime = 0.5f;
constexpr float kStarRestTime = 0.3f;
constexpr float kStarCellsPerSecond = 30;
constexpr float kLongestFlight = 1;

}  // namespace

void ControllerLine::OnEnable() {
    StartRoutine(Play());
}

Routine ControllerLine::Play() {
    CreateEffect();
    co_await Seconds(kLineTime);
    // Signalled before the line hides, so its object still counts as showing inside the handler.
    OnLineComplete();
    Object().SetActive(false);
}

void ControllerLine::CreateEffect() {
    const ControllerLevel& board = *ControllerLevel::Instance();
    const std::vector<Vec2>& points = board.Points();
    // The line is drawn in layers, from its glow to its core.
    for (LineRenderer* layer : Object().GetAllInChildren<LineRenderer>()) {
        layer->points.clear();
        for (const Vec2& point : points) layer->points.push_back(board.LinePoint(point));
    }
    // This loop covers the ends and corners, and Interpolation only the cells strictly between
    // them, so no corner gets two stars. Legs of 4 and 2 cells give 3 + 3 + 1 = 7 stars.
    for (const Vec2& point : points) SpawnStar(point);
    for (std::size_t i = 1; i < points.size(); ++i) Interpolation(points[i - 1], points[i]);
}

std::vector<Vec2> ControllerLine::Interpolation(Vec2 p1, Vec2 p2) {
    const int cells = RoundToInt(Distance(p1, p2) / GameDefine::SPRITE_SIZE);
    std::vector<Vec2> between;
    // Both ends are left out: 4 cells apart gives 3 points, and neighbouring cells give none.
    for (int i = 1; i < cells; ++i) {
        between.push_back(MoveTowards(p1, p2, static_cast<float>(i) * GameDefine::SPRITE_SIZE));
        SpawnStar(between.back());
    }
    return between;
}

void ControllerLine::SpawnStar(Vec2 point) {
    Pool::Spawn(PrefabStar, ControllerLevel::Instance()->LinePoint(point)).Get<DeathStar>()->StartEffect();
}

void DeathStar::StartEffect() {
    ControllerLevel& board = *ControllerLevel::Instance();
    // The score goes up before the target is chosen, because GetCurrentStar depends on it.
    board.SetDataScore(board.DataScore() + 1);
    targetPosition_ = Camera::Main()->WorldPointOf(board.GetCurrentStar());
    // Stars come from a pool, so the scale, the fade and the stopped animator of an earlier flight
    // must be undone here.
    Object().SetScale(0);
    sprRender->color.a = 1;
    animator->Restart();
    animator->SetEnabled(true);
}

void DeathStar::ScaleComplete() {
    DelayedCall(this, kStarRestTime, [this] { Fly(); });
}

void DeathStar::ShowAtRest() {
    animator->SetEnabled(false);
    sprRender->color.a = 1;
}

void DeathStar::Fly() {
    animator->SetEnabled(false);
    const float cells = Distance(Object().Position(), targetPosition_) / GameDefine::SPRITE_SIZE;
    // 15 cells take 0.5 seconds, and anything from 30 cells up takes the full second.
    const float duration = std::min(cells / kStarCellsPerSecond, kLongestFlight);
    // Scaling by the camera's zoom gives the star the same size on screen at the end of its
    // flight, however large the board is.
    const float zoom = Camera::Main()->orthographicSize / GameDefine::MIN_CAM_ORTHO_SIZE;
    TweenScale(this, Object(), Object().Scale() * zoom, duration);
    // Fades over the second half of the flight, so it ends together with the move: for 0.5 seconds
    // it starts at 0.25.
    TweenFade(this, *sprRender, 0, duration / 2).SetDelay(duration / 2).SetEase(Ease::InQuart);
    TweenMove(this, Object(), targetPosition_, duration).OnComplete([this] { TweenMoveComplete(); });
}

void DeathStar::TweenMoveComplete() {
    Pool::Despawn(Object());
    ControllerLevel& board = *ControllerLevel::Instance();
    // The bonus for the time left may already have counted this star.
    board.SetScore(std::min(board.Score() + 1, board.DataScore()));
}

}  // namespace game
