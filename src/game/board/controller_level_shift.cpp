/*
 * Picks the direction in which the board's items shift after a pair is matched, and carries the
 * shift out. TakeShiftRules sets the schedule and the list of directions from the level record,
 * AdvanceShiftDirection counts each finished turn, and DueShift gives the index of the direction
 * that is due. StepShift acts on it once isMoving_ is raised, and MoveAllGrid raises endTurn_
 * again when the items have arrived, or at once when nothing moves.
 */
#include "engine/input/physics.h"
#include "engine/time/tween.h"
#include "game/board/controller_level.h"
#include "game/board/item.h"
#include "game/board/moving.h"
#include "game/board/ray_probe.h"
#include "game/data/game_define.h"
#include "game/tracking/remote_values.h"

namespace game {
namespace {

using Gravity = ControllerLevel::ArcadeGravityDirection;

std::optional<rules::Direction> DirectionOf(Gravity gravity) {
    switch (gravity) {
        case Gravity::Left:
            return rules::Direction::Left;
        case Gravity::Up:
            return rules::Direction::Up;
        case Gravity::Right:
            return rules::Direction::Right;
        case Gravity::Down:
            return rules::Direction::Down;
        case Gravity::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

// The cast needs the directions from Left to Down to have the same numeric values in both enums.
// Movements outside that range, other than CCW, give None.
Gravity FirstDirectionOf(EnumMovement movement) {
    if (movement == EnumMovement::CCW) return Gravity::Left;
    const bool isDirection = movement >= EnumMovement::Left && movement <= EnumMovement::Down;
    return isDirection ? static_cast<Gravity>(movement) : Gravity::None;
}

// DueShift returns an index into this list, so the order of the pushes is part of the rule: a
// level with up and left set gives {Up, Left}, and index 1 then means Left.
std::vector<Gravity> ShiftDirectionsOf(const LevelDataNew& levelData) {
    std::vector<Gravity> directions;
    if (levelData.up) directions.push_back(Gravity::Up);
    if (levelData.down) directions.push_back(Gravity::Down);
    if (levelData.left) directions.push_back(Gravity::Left);
    if (levelData.right) directions.push_back(Gravity::Right);
    return directions;
}

void ControllerLevel::TakeShiftRules(const LevelDataNew& levelData) {
    levelMovementType_ = levelData.movement;
    arcadeGravityDirection_ = FirstDirectionOf(levelData.movement);
    levelMovementCounter_ = 1;
    shiftSchedule_ = rules::StartShifting(levelData.movenum, kTileMoveInterval.Read());
    gravityDirections_ = ShiftDirectionsOf(levelData);
}

// The counter is cast straight to a direction, so it has to stay within the enum's values: one
// step past Down goes back to 1. Levels that aren't CCW keep the direction they started with.
void ControllerLevel::SetLevelMovementCounter(int value) {
    if (levelMovementType_ != EnumMovement::CCW) return;
    levelMovementCounter_ = value > static_cast<int>(ArcadeGravityDirection::Down) ? 1 : value;
    arcadeGravityDirection_ = static_cast<ArcadeGravityDirection>(levelMovementCounter_);
}

void ControllerLevel::AdvanceShiftDirection() {
    rules::CountShiftPair(shiftSchedule_, static_cast<int>(gravityDirections_.size()), kTileMoveInterval.Read());
}

std::optional<int> ControllerLevel::DueShift() const {
    return rules::ShiftDirection(shiftSchedule_, static_cast<int>(gravityDirections_.size()),
                                 static_cast<int>(itemList_.size()));
}

bool ControllerLevel::StopArcadeMode2() const {
    return !DueShift();
}

// Runs on every update, but gets past the guard only after MovingDelay has raised isMoving_. With
// no shift due it still calls MoveAllGrid, with None, because that is what ends the turn.
void ControllerLevel::StepShift() {
    if (!isMoving_ || endTurn_ || OnActiveHammerEffect()) return;
    const auto direction = DueShift();
    MoveAllGrid(direction ? gravityDirections_[*direction] : ArcadeGravityDirection::None);
}

void ControllerLevel::MoveAllGrid(ArcadeGravityDirection direction) {
    // Cleared before anything else, so that the next update doesn't start a second shift while
    // this one is still playing.
    isMoving_ = false;
    const auto toward = DirectionOf(direction);
    const auto moves = toward ? rules::PlanShift(map_, *toward) : std::vector<rules::Move>();
    endTurn_ = moves.empty();
    if (moves.empty()) return;

    const float duration = rules::ShiftDuration(moves);
    for (const rules::Move move : moves) {
        // Each move looks up its item by cell at this moment, so the moves must be applied in the
        // order of the plan. The cells change hands here, while the objects take the whole
        // duration to get there.
        Item& item = *ItemAt(move.from);
        Vacate(move.from);
        Occupy(item, move.to);
        TweenMove(level_, item.Object(), CentreOf(move.to), duration);
    }
    DelayedCall(level_, duration, [this] { endTurn_ = true; });
}

// Works from the objects' positions rather than from a plan: each item heads for a spot one item
// spacing short of the collider it faces, or for the last cell before the ring. With 3 cells to
// the ring, toEdge is 2. When no item has to move, MoveAllGrid with None ends the turn.
void ControllerLevel::Gravity(ArcadeGravityDirection direction) {
    bool moved = false;
    if (const auto toward = DirectionOf(direction)) {
        const Vec2 along = UnitVector(*toward);
        for (const auto& item : itemList_) {
            const Vec2 position = item->Object().Position();
            const rules::Cell cell = layout_.NearestCell({position.x, position.y});
            const int toEdge = rules::CellsToRing(cell, *toward, layout_.horizontalSize, layout_.verticalSize) - 1;
            const auto hit = Physics::Raycast(position, along);
            const Vec2 target = hit ? hit->collider->Object().Position() - along * layout_.distance2items()
                                    : CentreOf(rules::Step(cell, *toward, toEdge));
            if (Distance(position, target) < Moving::kArrivalDistance) continue;
            item->MoveNewPosition(target);
            moved = true;
        }
    }
    if (!moved) MoveAllGrid(ArcadeGravityDirection::None);
}

}  // namespace game
