#pragma once

#include <string>

#include "engine/render/text_style.h"
#include "engine/render/visual.h"

namespace engine {

/// A text in its object's rectangle.
class Text final : public Visual {
public:
    /// The height that the text needs at the rectangle's width.
    [[nodiscard]] float PreferredHeight() const;

    void Draw(Painter& painter) const override;

    std::string text;
    TextStyle style;
};

}  // namespace engine
