/*
 * Measures a text at its object's current width and draws it in the object's rectangle, skipping
 * empty or fully transparent text.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {

float Text::PreferredHeight() const {
    return MeasureText(text, style, Object().Size().x).y;
}

void Text::Draw(Painter& painter) const {
    if (!text.empty() && color.a > 0) painter.DrawText(text, style, Object().LocalRect(), color);
}

}  // namespace engine
