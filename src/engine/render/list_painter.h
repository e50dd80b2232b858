#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace engine {

class Art;
class RasterCache;
struct LineLook;
struct TextLine;

/// The painter that fills a draw list. What stands upright and keeps its size is put on whole pixels, so that it is
/// sharp and costs no filtering.
class ListPainter final : public Painter {
public:
    explicit ListPainter(DrawList& list);

    /// Sets what applies to the next drawing. Both `toScreen` and `clip` count pixels from the bottom left.
    void Begin(const Affine& toScreen, const Rect& clip, float alpha);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& placement = {}) override;
    void DrawTriangles(const Sprite& sprite, Vec2 pictureSize, std::span<const MeshVertex> vertices) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) override;

private:
    /// Where a picture is cut along one axis: as fractions of its box, and in its raster's pixels.
    struct Cuts {
        /// The margin is drawn too, where an edge may fall between pixels.
        [[nodiscard]] static Cuts Whole(int texels, bool withMargin);
        [[nodiscard]] static Cuts Sliced(int texels, float borderTexels, float borderFraction, bool withMargin);

        std::array<float, 4> fractions;
        std::array<float, 4> texels;
        int pieces = 1;
    };

    // A `box` maps the unit square onto the list's pixels, with (0, 0) at the picture's top left corner.
    void AddPlain(const Affine& box, Pixel color);
    void AddPicture(const std::shared_ptr<const Art>& art, const Affine& box, Pixel color);
    void AddSliced(const std::shared_ptr<const Art>& art, const Affine& box, Vec2 size, Vec2 border, Pixel color);
    void AddPieces(const std::shared_ptr<const Raster>& raster, const Affine& box, const Cuts& across, const Cuts& down,
                   Pixel color);
    /// `pen` maps the pixels of the line's raster, from the start of its baseline, onto the list's.
    void AddLine(const TextLine& line, const LineLook& look, Affine pen, bool onWholePixels, Pixel color);

    [[nodiscard]] bool IsVisible(const Rect& bounds) const;
    [[nodiscard]] Pixel Faded(Color color) const { return ToPixel(color.WithAlpha(color.a * alpha_)); }

    DrawList& list_;
    RasterCache& cache_;
    Affine toList_;
    PixelRect clip_;
    float alpha_ = 1;
};

}  // namespace engine
