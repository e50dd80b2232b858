#pragma once

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// A picture over its object's rectangle; without a sprite, the plain colour.
class Image final : public Visual {
public:
    enum class Fill {
        None,
        /// From the left. A sliced picture is narrowed, so that it keeps its ends; any other is cut.
        Horizontal,
        /// Clockwise from the top.
        Radial,
    };
    enum class Fit { Stretch, Inside, Cover };

    void Draw(Painter& painter) const override;

    Sprite sprite;
    /// `Inside` and `Cover` keep the picture's proportions; `Cover` overflows the rectangle.
    Fit fit = Fit::Stretch;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Multiplies the colour. Buttons use it to show their state.
    Color tint;
};

}  // namespace engine
