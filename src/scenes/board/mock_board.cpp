/*
 * Draws tiles, the bomb face and the match line out of plain pictures and lines, with no game
 * logic attached. Sizes are fractions of the size passed in, so the same code serves a canvas and
 * the world, where the real tile and line templates call it.
 */
#include "scenes/board/mock_board.h"

#include "engine/render/world_renderers.h"
#include "scenes/kit/kit.h"

namespace scenes {

using namespace kit;

SceneObject& MockTile(SceneObject& parent, std::string_view picture, Vec2 position, float size) {
    SceneObject& tile = Picture(parent, "Tile", TileFace(Tone::Card), At(position, Vec2(size))).Object();
    // For a size of 100 the picture is 70 wide and sits 4 above the middle, clear of the face's
    // lip.
    Picture(tile, "Picture", picture, At({0, size * 0.04f}, Vec2(size * 0.7f)));
    return tile;
}

Image& AddBombFace(SceneObject& parent, float size) {
    const Sprite ring = Sprite::Load("Graphics/UI/ring");
    const Vec2 middle(0, size * 0.04f);
    const Place around = At(middle, Vec2(size * 0.92f));
    Picture(parent, "Face", TileFace(Tone::Danger), At({}, Vec2(size)));
    Picture(parent, "Paper", Rounded(64), At(middle, Vec2(size * 0.8f)), ShadesOf(Tone::Card).top);
    Picture(parent, "Track", ring, around, ShadesOf(Tone::Accent).top);
    // The counter has the track's sprite and place, so as its radial fill grows it covers the gold
    // ring with dark red.
    Image& counter = Picture(parent, "Counter", ring, around, Lerp(ShadesOf(Tone::Danger).lip, kBlack, 0.45f));
    counter.fill = Image::Fill::Radial;
    return counter;
}

void AddMatchLine(SceneObject& parent, float tileSize, int sortingOrder, const std::vector<Vec2>& points) {
    struct Layer {
        float width;
        Color color;
    };
    const Shades gold = ShadesOf(Tone::Accent);
    // Widest and faintest first, so that the white core ends up on top; the layers share one
    // sorting order. A tile size of 100 gives widths of 34, 25, 16 and 8.
    for (const auto& [width, color] : {Layer{0.34f, gold.top.WithAlpha(0.25f)}, Layer{0.25f, gold.top.WithAlpha(0.45f)},
                                       Layer{0.16f, gold.bottom}, Layer{0.08f, kWhite}}) {
        auto& line = parent.AddChild("Layer").Add<LineRenderer>();
        line.points = points;
        line.width = width * tileSize;
        line.color = color;
        line.sortingOrder = sortingOrder;
    }
}

}  // namespace scenes
