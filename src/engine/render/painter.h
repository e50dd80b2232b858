#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text_style.h"

namespace engine {

class DrawList;

/// A corner of a triangle. (0, 0) is the picture's lower left corner and (1, 1) its upper right.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What a visual draws with. It takes local units and applies the object's placement, the inherited alpha and the
/// clip, and drops what is off screen. An empty sprite paints the plain colour.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the picture over `rect`, keeping the corners of a sliced one. `placement` applies first.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& placement = {}) = 0;
    /// Three vertices a triangle. `pictureSize` is the local size of the whole picture, which decides how finely it is
    /// rasterised.
    virtual void DrawTriangles(const Sprite& sprite, Vec2 pictureSize, std::span<const MeshVertex> vertices) = 0;
    virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) = 0;
};

}  // namespace engine
