#pragma once

/// The visuals that need no rectangle: a picture and a line.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// A picture centred on its object.
class SpriteRenderer final : public Visual {
public:
    void Draw(Painter& painter) const override;

    Sprite sprite;
    /// The picture is fitted into this box, keeping its proportions.
    Vec2 size{1, 1};
    bool flipX = false;
};

/// A line through points, with round joints and ends and smooth edges.
class LineRenderer final : public Visual {
public:
    void Draw(Painter& painter) const override;

    /// In the object's local units.
    std::vector<Vec2> points;
    float width = 0.1f;
};

}  // namespace engine
