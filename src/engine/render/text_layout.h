#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/font.h"

namespace engine {

/// A glyph of a font, or an emoji. Lengths here are in ems, so that one layout serves every scale.
struct TextGlyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;
    std::shared_ptr<const Art> emoji;
    Vec2 offset;
    float advance = 0;
    /// From a colour tag.
    std::optional<Color> color;
    bool isSpace = false;
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    float width = 0;
    std::uint64_t fingerprint = 0;
};

/// A text shaped and broken into lines.
struct TextLayout {
    static constexpr float kLineHeight = 1.3f;
    /// From the top of a line. It puts capitals and digits in the line's middle.
    static constexpr float kBaseline = 1.015f;

    /// Cached.
    [[nodiscard]] static std::shared_ptr<const TextLayout> Of(std::string_view text, const TextStyle& style,
                                                              float width);
    /// What the cache of layouts keeps, by its own count.
    [[nodiscard]] static std::size_t CachedBytes();

    /// By how much the style's size and outline must be scaled for the text to fit `available`.
    [[nodiscard]] float Shrinkage(const TextStyle& style, float available) const;
    [[nodiscard]] float Height() const { return static_cast<float>(lines.size()) * kLineHeight; }
    [[nodiscard]] std::size_t Bytes() const;

    std::vector<TextLine> lines;
    float width = 0;
};

/// How a line is to be rasterised; lengths in pixels.
struct LineLook {
    float size = 0;
    float outlineWidth = 0;
    Color color;
    Color outlineColor;
};

/// The line with its outline as one picture, so that it fades as one. Cached, as are the glyphs it is made from.
[[nodiscard]] std::shared_ptr<const Lettering> RasterizeLine(const TextLine& line, const LineLook& look);
/// What the caches of rasterised glyphs and lines keep, by their own count.
[[nodiscard]] std::size_t CachedLetteringBytes();

}  // namespace engine
