/*
 * Turns a ray cast through the world into what the path search sees from a cell.
 */
#include "game/board/ray_probe.h"

#include "engine/input/physics.h"
#include "game/board/item.h"

namespace game {

// Rows count downward and world y upward, hence the sign.
Vec2 UnitVector(rules::Direction direction) {
    const rules::Cell step = rules::Step({}, direction);
    return {step.x, -step.y};
}

rules::Sight RayProbe::Look(rules::Cell from, rules::Direction direction) const {
    const rules::Point centre = layout_.Centre(from);
    const Vec2 origin{centre.x, centre.y};
    const auto hit = Physics::Raycast(origin, UnitVector(direction));
    if (!hit) return {.freeCells = rules::CellsToRing(from, direction, layout_.horizontalSize, layout_.verticalSize)};

    const SceneObject& object = hit->collider->Object();
    // A collider three cells away gives two free cells before it.
    const int cells = RoundToInt(Distance(origin, object.Position()) / layout_.distance2items());
    // A reserved tile is reported as a brick, so it blocks a path but matches nothing.
    const Item* item = object.Get<Item>();
    return {.freeCells = cells - 1,
            .hit = rules::Step(from, direction, cells),
            .picture = item && !item->IsReserved() ? item->ID : rules::Grid::kBrick};
}

}  // namespace game
