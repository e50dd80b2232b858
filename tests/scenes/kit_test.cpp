/*
 * Builds one canvas of the kit's widgets, then looks at it on three shapes of screen. The gallery
 * is built at launch and the same scene is resized in place, so the layout has to adapt while it
 * is up. Widgets are found by the names given to them here, which is why the ones to be tapped
 * have names of their own.
 */
#include "scenes/kit/kit.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/ui/fields.h"
#include "support/app_test.h"

namespace {

using namespace scenes;
using namespace scenes::kit;

void BuildGallery() {
    SceneObject& canvas = AddCanvas(nullptr, "Gallery", 0).Object();
    Backdrop(canvas, "Sky", "Graphics/Themes/1");
    SceneObject& bar = Picture(canvas, "Bar", Bar(Tone::Second), AlongTop(230)).Object();
    IconButton(bar, "Pause", Symbol(Glyph::Pause), Tone::Accent, At({100, 0}, {124, 130}, kLeft));
    Counter(bar, "Coins", Sprite::Load("Graphics/UI/coin"), At({0, 0}, {300, 84})).text = "1250";
    Badge(bar, "Count", "15", Tone::Danger, At({-100, 0}, {76, 60}, kRight));

    SceneObject& card = Card(canvas, "Card", "LEVEL 27", At({0, -40}, {900, 1350}));
    CloseButton(card);
    InkLabel(card, "Score", "SCORE : 412", 72, At({0, 500}, {700, 90}));
    Paragraph(card, "Help", "Join two tiles with a line that turns twice at most.", 44, At({0, 390}, {740, 120}));
    ProgressBar(card, "Progress", Tone::Main, At({0, 280}, {640, 56})).fillAmount = 0.6f;
    Switch(card, "Switch", {-250, 160});
    TextField(card, "Field", "Level", At({140, 160}, {460, 110}));
    // Glyphs fill rows of six and take the four tones in turn: glyph 7 lands in the second column
    // of the second row, at (-195, -130), with tone 3. The loop ends at Shuffle, so a glyph
    // declared after it would not be drawn.
    for (int glyph = 0; glyph <= static_cast<int>(Glyph::Shuffle); ++glyph) {
        IconButton(card, "Symbol", Symbol(static_cast<Glyph>(glyph)), static_cast<Tone>(glyph % 4),
                   At({-325 + 130 * (glyph % 6), 10 - 140 * (glyph / 6)}, {118, 124}));
    }
    TextButton(card, "Next", "Next", Tone::Main, At({190, -310}, {380, 170}));
    // Shown disabled, so it is left out of the names that must be tappable.
    TextButton(card, "Buy", "Buy", Tone::Accent, At({-210, -310}, {340, 170})).SetInteractable(false);
    IconTextButton(card, "Watch", Symbol(Glyph::Video), "Continue", Tone::Crazy, At({0, -510}, {560, 160}));
}

using KitTest = support::AppTest;

// TWINPATH_SCREENSHOTS names a folder in which to keep the picture.
TEST_F(KitTest, EveryWidgetDrawsAndCanBeReachedOnEveryShapeOfScreen) {
    Launch(BuildGallery);
    for (const auto& [width, height] : {std::pair{540, 1170}, {720, 960}, {540, 960}}) {
        Resize(width, height);
        for (const char* name : {"Pause", "Close", "Switch", "Field", "Next", "Watch"}) {
            EXPECT_TRUE(CanTap(name)) << name << " at " << width << " x " << height;
        }
    }
    const char* folder = std::getenv("TWINPATH_SCREENSHOTS");
    // The picture is taken at the last size, 540 x 960.
    EXPECT_TRUE(Screenshot((folder ? folder : dataFolder) + "/kit.png"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
