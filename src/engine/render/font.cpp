/*
 * Shapes text with HarfBuzz and draws single glyphs with FreeType, both reading the same font
 * file. Shape gives glyph indices and places in ems, and Rasterize and ColorBitmap turn such an
 * index into pixels. FreeType keeps the size, the transform and the loaded glyph inside its face,
 * so these two hold the mutex from start to end, while shaping takes no lock. For a grown glyph,
 * RoundPen adds a band along the edge to the raster that Rasterize has filled.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <hb.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;
// Each piece visits all the pixels around it, so more pieces make smoother curves at a higher
// cost.
constexpr int kPiecesPerCurve = 6;

using Buffer = Owned<hb_buffer_t, hb_buffer_destroy>;

/// Draws along a glyph's edge with a round pen. Unlike a stroked outline, this has no loops at tight corners.
class RoundPen {
public:
    RoundPen(Lettering& lettering, float radius) : lettering_(lettering), radius_(radius) {}

    void Trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // FreeType takes plain functions, so the lambdas capture nothing and the pen travels as
        // the user pointer. Returning 0 tells FreeType to go on.
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* pen) { return Of(pen).MoveTo(to); },
            .line_to = [](Point to, void* pen) { return Of(pen).CurveThrough({to}); },
            .conic_to =
                [](Point control, Point to, void* pen) {
                    return Of(pen).CurveThrough({control, to});
                },
            .cubic_to =
                [](Point a, Point b, Point to, void* pen) {
                    return Of(pen).CurveThrough({a, b, to});
                },
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }

private:
    static RoundPen& Of(void* pen) { return *static_cast<RoundPen*>(pen); }

    // FreeType's y points up and the raster's down. With the corner at (-2, -12), the point (64,
    // 640) becomes (1, -10) and then (3, 2).
    [[nodiscard]] Vec2 ToRaster(const FT_Vector* point) const {
        return Vec2(point->x, -point->y) / kUnitsPerPixel - Vec2(lettering_.corner);
    }

    // Starts a contour without drawing. FreeType closes each contour with a last segment of its
    // own.
    int MoveTo(const FT_Vector* point) {
        position_ = ToRaster(point);
        return 0;
    }

    /// A Bézier curve of any degree up to the third.
    int CurveThrough(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> curve{position_};
        std::ranges::transform(controls, curve.begin() + 1, [this](const FT_Vector* point) { return ToRaster(point); });
        const int pieces = controls.size() == 1 ? 1 : kPiecesPerCurve;
        for (int piece = 1; piece <= pieces; ++piece) {
            auto points = curve;
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            // De Casteljau's algorithm: each round blends neighbours and leaves one point fewer,
            // until points[0] lies on the curve. It overwrites the points, so each piece starts
            // from a fresh copy.
            for (std::size_t degree = controls.size(); degree > 0; --degree) {
                for (std::size_t i = 0; i < degree; ++i) points[i] = Lerp(points[i], points[i + 1], t);
            }
            LineTo(points[0]);
        }
        return 0;
    }

    void LineTo(Vec2 to) {
        const Vec2 from = std::exchange(position_, to);
        const Vec2 along = to - from;
        // The lower limit avoids a division by zero when both ends coincide; such a segment draws
        // a dot.
        const float inverseSquare = 1 / std::max(glm::dot(along, along), 1e-6f);
        const PixelPoint low(glm::min(from, to) - radius_ - 1.f);
        const PixelPoint high(glm::max(from, to) + radius_ + 1.f);
        const PixelRect area = PixelRect::At(low, high - low + 1).Intersection(lettering_.raster.Bounds());
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* row = lettering_.raster.Row(y);
            for (int x = area.left; x < area.right; ++x) {
                if (row[x] == kWhitePixel) continue;
                const Vec2 offset = Vec2(x, y) + 0.5f - from;
                // The distance from the pixel's centre to the nearest point of the segment.
                // Clamping to its ends is what makes them round.
                const float distance = glm::length(offset - along * Clamp01(glm::dot(offset, along) * inverseSquare));
                // Coverage fades over one pixel: with radius 2 it is full at distance 1.5, half at
                // 2 and none at 2.5. Taking the maximum keeps overlapping segments from adding up
                // to darker or brighter joints.
                row[x] = std::max(row[x], WhiteWithAlpha(static_cast<Pixel>(Clamp01(radius_ + 0.5f - distance) * 255)));
            }
        }
    }

    Lettering& lettering_;
    float radius_;
    Vec2 position_;
};

const unsigned char* RowOf(const FT_Bitmap& bitmap, int y) {
    return bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
}

}  // namespace

// Members are destroyed in reverse order, so `glyphs` must stay below `library`: a FreeType face
// has to be released before its library.
struct Font::Face {
    std::string file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    /// Guards `glyphs`, which holds the glyph loaded last.
    std::mutex mutex;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> glyphs;
};

Font::Font(const std::string& file, int faceIndex) : face_(std::make_unique<Face>()) {
    face_->file = file;
    FT_Library library = nullptr;
    FT_Face glyphs = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), faceIndex, &glyphs) == 0;
    // Handed over even after a failure, so that a library that did start is released. IsUsable
    // then finds `glyphs` null.
    face_->library.reset(library);
    face_->glyphs.reset(glyphs);
    if (!opened) Log::Error("Cannot load the font {}: it is not a font file", file);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so these
    // local holders may let go.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), faceIndex));
    face_->shaper.reset(hb_font_create(tables.get()));
    // A new HarfBuzz font measures in these units, so at 1000 units an advance of 500 becomes 0.5
    // em.
    face_->unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
}

// Defaulted here because deleting a Face needs its full definition.
Font::~Font() = default;

bool Font::IsUsable() const {
    return face_->glyphs != nullptr;
}

const std::string& Font::File() const {
    return face_->file;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face_->shaper.get(), character, &glyph) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    const Buffer buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which comes back with the glyph: a ligature of characters
    // 2 and 3 reports 2.
    for (std::size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     Vec2(places[i].x_offset, places[i].y_offset) / face_->unitsPerEm,
                     static_cast<float>(places[i].x_advance) / face_->unitsPerEm};
    }
    return glyphs;
}

Lettering Font::Rasterize(std::uint32_t glyph, float size, float shift, float growth) const {
    const std::scoped_lock lock(face_->mutex);
    FT_Face face = face_->glyphs.get();
    // The outline is moved before it is rendered, so fractions count: 0.25 pixels are 16 units.
    // The transform stays in the face and is therefore set on each call.
    FT_Vector move{std::lround(shift * kUnitsPerPixel), 0};
    FT_Set_Transform(face, nullptr, &move);
    // At resolution 0 FreeType assumes 72 dpi, where a point is a pixel. Embedded bitmaps are
    // refused because the pen needs an outline.
    if (FT_Set_Char_Size(face, 0, std::lround(size * kUnitsPerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) {
        return Lettering();
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const PixelPoint inked(bitmap.width, bitmap.rows);
    // A growth of 1.5 adds 2 pixels at each edge, and the corner moves back by 2, so the glyph
    // stays where it was.
    const int room = static_cast<int>(std::ceil(growth));
    Lettering lettering{Raster(inked + 2 * room),
                        PixelPoint(face->glyph->bitmap_left, -face->glyph->bitmap_top) - room};
    for (int y = 0; y < inked.y; ++y) {
        const unsigned char* coverage = RowOf(bitmap, y);
        std::transform(coverage, coverage + inked.x, lettering.raster.Row(y + room) + room, WhiteWithAlpha);
    }
    if (growth > 0) RoundPen(lettering, growth).Trace(face->glyph->outline);
    return lettering;
}

Raster Font::ColorBitmap(std::uint32_t glyph) const {
    const std::scoped_lock lock(face_->mutex);
    FT_Face face = face_->glyphs.get();
    // Takes the last bitmap size that the font lists. A font without any is refused by FreeType
    // and gives an empty raster.
    if (FT_Select_Size(face, face->num_fixed_sizes - 1) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return Raster();
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const PixelPoint size(bitmap.width, bitmap.rows);
    const int side = std::min(size.x, size.y);
    // A bitmap of 136 by 128 loses 4 columns on either side.
    const PixelPoint skipped = (size - side) / 2;
    Raster raster({side, side});
    for (int y = 0; y < side; ++y) {
        std::memcpy(raster.Row(y), RowOf(bitmap, y + skipped.y) + skipped.x * sizeof(Pixel), side * sizeof(Pixel));
    }
    return raster;
}

std::u32string DecodeUtf8(std::string_view text) {
    const Buffer buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    unsigned count = 0;
    // Nothing has been shaped, so `codepoint` still holds characters and not glyph indices.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters(count, 0);
    for (unsigned i = 0; i < count; ++i) characters[i] = infos[i].codepoint;
    return characters;
}

}  // namespace engine
