#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteSource;

/// Names a picture. Cheap to make and to copy: it is read when first needed and rasterised for the size shown. One that
/// cannot be read is a logged error, once, and draws nothing.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// An emoji ("🚗"), or a resource path without its extension: an .svg, a .png, or a .json that composes other
    /// pictures as {"size": [w, h], "gray": false, "layers": [{"picture", "at", "size", "flip", "color"}]}, with `at`
    /// from the centre.
    [[nodiscard]] static Sprite Load(std::string_view picture);
    /// Art made in code. The same text gives the same sprite.
    [[nodiscard]] static Sprite FromSvg(std::string svg);

    /// The same picture with corners of `border` units (x at the sides, y at top and bottom) that keep their size when
    /// an `Image` stretches it. They shrink together where the rectangle is too small for them.
    [[nodiscard]] Sprite Sliced(Vec2 border) const {
        Sprite sliced = *this;
        sliced.border_ = border;
        return sliced;
    }

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// What was given to `Load`; empty for other sprites.
    [[nodiscard]] const std::string& Name() const;
    /// In canvas units: an SVG's width and height, 128 for an emoji; 0 when the picture cannot be read.
    [[nodiscard]] Vec2 NaturalSize() const;
    [[nodiscard]] Vec2 Border() const { return border_; }
    [[nodiscard]] const SpriteSource* Source() const { return source_.get(); }

private:
    std::shared_ptr<SpriteSource> source_;
    Vec2 border_;
};

/// A pack of pictures named "1", "2", ... by position: the resource {"pictures": ["🚗", "Graphics/Tiles/kite"]}.
class SpriteAtlas {
public:
    /// Cached. Null, with a logged error, when the resource is missing or is not a pack.
    [[nodiscard]] static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);

    [[nodiscard]] int Count() const { return static_cast<int>(sprites_.size()); }
    /// No picture when the pack has none of that name.
    [[nodiscard]] Sprite Get(std::string_view name) const;

private:
    std::vector<Sprite> sprites_;
};

}  // namespace engine
