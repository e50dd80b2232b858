#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster.h"
#include "engine/render/text_style.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    /// 0 when the font has no such glyph.
    std::uint32_t index = 0;
    /// Which character of the text it starts with.
    std::size_t character = 0;
    Vec2 offset;
    float advance = 0;
};

/// A raster that hangs from a point on the baseline.
struct Lettering {
    [[nodiscard]] std::size_t Bytes() const { return sizeof *this + raster.WithMargin().size_bytes(); }

    Raster raster;
    /// The raster's top left corner, from that point.
    PixelPoint corner;
};

/// One of the machine's fonts. Look-ups belong to the main thread; a font itself may be used on any.
class Font {
public:
    /// Null when the machine has no font at all. A missing family is one logged error, and another stands in.
    [[nodiscard]] static std::shared_ptr<const Font> ForText(FontWeight weight);
    /// Null, with one logged error, when it is not installed.
    [[nodiscard]] static std::shared_ptr<const Font> ForEmoji();
    /// Any font that has the character; null when none does.
    [[nodiscard]] static std::shared_ptr<const Font> WithCharacter(char32_t character);

    Font(const std::string& file, int faceIndex);
    ~Font();

    [[nodiscard]] bool IsUsable() const;
    [[nodiscard]] const std::string& File() const;
    [[nodiscard]] bool Has(char32_t character) const;
    /// With kerning, ligatures and emoji sequences, from left to right.
    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// In white, `size` pixels to the em, moved right by `shift` pixels and grown all round by `growth` pixels.
    [[nodiscard]] Lettering Rasterize(std::uint32_t glyph, float size, float shift, float growth) const;
    /// An emoji as large as the font stores it, cut to a square.
    [[nodiscard]] Raster ColorBitmap(std::uint32_t glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

/// Bytes that are not UTF-8 become the replacement character.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
