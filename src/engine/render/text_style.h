#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class FontWeight { Medium, Bold, ExtraBold };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

enum class TextFit {
    /// Lines break only at "\n" and may leave the rectangle.
    Overflow,
    /// The same lines, made smaller where they would be wider than the rectangle.
    Shrink,
    /// Lines also break between words, and inside a word that is too long.
    Wrap,
};

/// How a text looks, apart from its colour. Lengths are in the units of the object that shows it.
struct TextStyle {
    float size = 48;
    FontWeight weight = FontWeight::ExtraBold;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    TextFit fit = TextFit::Shrink;
    /// Whether <color=#RRGGBB>...</color> colours its content instead of being shown.
    bool colorTags = true;
    /// Leans the upright letters; the layout stays the same.
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// The size of `text` laid out in a rectangle of `width`.
[[nodiscard]] Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

}  // namespace engine
