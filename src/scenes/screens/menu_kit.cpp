/*
 * Small builders shared by the menu pages. Each adds ready-made pieces to the parent it is given
 * and, except for the sky, returns what the caller needs to store or adjust.
 */
#include "scenes/screens/menu_kit.h"

namespace scenes {

using namespace kit;

/// Dull enough to tell from a full star at a glance, on sand as on grass.
constexpr Color kEmptyStarShade = Color::Hex(0xc6cbe0);

SceneObject& AddPageBar(SceneObject& page, Tone tone) {
    Image& bar = Picture(page, "Bar", Bar(tone), AlongTop(kPageBarHeight));
    bar.takesPointer = true;
    return bar.Object();
}

Button& AddBackButton(SceneObject& page) {
    return IconButton(page, "Back", Symbol(Glyph::Back), Tone::Accent, At({96, -90}, {124, 128}, kTopLeft));
}

Text& AddCoinCounter(SceneObject& parent, Vec2 position, Vec2 anchor) {
    return Counter(parent, "Coins", Sprite::Load("Graphics/UI/coin"), At(position, {270, 80}, anchor));
}

game::StarMarks AddStarMarks(SceneObject& parent, Vec2 position, float size) {
    game::StarMarks marks;
    for (int i = 0; i < game::kStarsPerLevel; ++i) {
        // For i = 0, 1, 2 the side is -1, 0, 1. With a size of 100, the outer stars stand 92 to
        // the left and right and 14 above the middle one. The offset of 1 centres the row for
        // three stars only.
        const auto side = static_cast<float>(i - 1);
        const Place place = At(position + Vec2(side * 0.92f, side * side * 0.14f) * size, Vec2(size));
        Picture(parent, "EmptyStar", Sprite::Load("Graphics/UI/star_empty"), place, kEmptyStarShade);
        marks[i] = Picture(parent, "Star" + std::to_string(i + 1), "Graphics/UI/star", place).Object();
    }
    return marks;
}

Animator& AddSwing(SceneObject& object, AnimationClip::Property property, float from, float to, float period) {
    auto& animator = object.Add<Animator>();
    animator.clip.length = period;
    animator.clip.loop = true;
    // The first and last keys are equal, so the loop closes without a jump. With a period of 4.5,
    // the turn comes at 2.25.
    animator.clip.tracks = {{"", property, {{0, from}, {period / 2, to}, {period, from}}}};
    return animator;
}

void AddSky(SceneObject& parent) {
    Backdrop(parent, "Sky", "Graphics/UI/sky").fit = Image::Fit::Stretch;
}

}  // namespace scenes
