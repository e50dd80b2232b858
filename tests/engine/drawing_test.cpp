/*
 * Checks the drawing from scene to pixels on a small black screen, where a unit is a pixel. Most
 * tests put objects in the scene with Box or Words, call Capture, and then ask At, Count or Inked
 * about the frame it stored. Others fill the draw list with DrawFrame and pass it to Render
 * themselves, to compare partial or parallel drawing with drawing the whole. The last ones look at
 * the raster caches, by what they hold and how often they had to make something.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/raster_cache.h"
#include "engine/render/recent_cache.h"
#include "engine/render/software_renderer.h"
#include "engine/render/world_renderers.h"
#include "engine/storage/resources.h"
#include "engine/ui/widgets.h"
#include "support/app_test.h"

namespace engine {
namespace {

// Pixels are written as alpha, red, green and blue, one byte each from the top.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Pixel kBackground = 0xff000000;
// White at half alpha over the black background: 255 / 2, rounded up to 128. Two such layers on
// top of each other would be brighter, which is how the tests notice overlaps.
constexpr Pixel kHalfWhite = 0xff808080;

// The shapes are given in a square of 40 by 40.
Sprite Svg(std::string_view shapes) {
    return Sprite::FromSvg(fmt::format(R"(<svg width="40" height="40">{}</svg>)", shapes));
}

/// Red above on the left, green above on the right, blue below.
Sprite Flag() {
    return Svg(R"(<rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#0f0"/>)"
               R"(<rect y="20" width="40" height="20" fill="#00f"/>)");
}

/// A world in which a unit is a pixel and the origin is the middle of a small black screen.
class Drawing : public support::AppTest {
protected:
    static constexpr int kHalfScreen = 100;

    void SetUp() override {
        // Set before the launch, together with the asset folder. That one is the data folder, so
        // pictures written by a test can be loaded by name.
        host.display.size = Vec2(2 * kHalfScreen);
        assetFolder = dataFolder;
        // The orthographic size is half the height in units: 100 units up and 100 down on 200
        // pixels make one pixel a unit.
        Launch([] { SceneObject::Create("Camera").Add<Camera>().orthographicSize = kHalfScreen; });
    }

    // Position is the middle of the box. Without a sprite it is a plain rectangle of the colour.
    static Image& Box(Vec2 position, Vec2 size, Color color, Sprite sprite = {}, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->AddChild("Box") : SceneObject::Create("Box");
        object.SetAnchoredPosition(position);
        object.SetSizeDelta(size);
        auto& image = object.Add<Image>();
        image.color = color;
        image.sprite = std::move(sprite);
        return image;
    }

    static Text& Words(std::string words, TextStyle style, Vec2 size = {180, 180}) {
        auto& text = SceneObject::Create("Text").Add<Text>();
        text.Object().SetSizeDelta(size);
        text.text = std::move(words);
        text.style = style;
        return text;
    }

    void Capture() { frame = CaptureFrame(); }
    // World y goes up and rows go down, so (0, 0) is row 99, column 100. The pixel covers the unit
    // up and to the right of the point, and both coordinates run from -100 to 99.
    [[nodiscard]] Pixel At(int x, int y) const { return frame.Row(kHalfScreen - 1 - y)[kHalfScreen + x]; }
    [[nodiscard]] auto Count(Pixel pixel) const { return std::ranges::count(frame.WithMargin(), pixel); }

    // The smallest rectangle around what differs from the background, empty when nothing does.
    [[nodiscard]] PixelRect Inked() const {
        PixelRect inked;
        for (int y = 0; y < frame.Size().y; ++y) {
            for (int x = 0; x < frame.Size().x; ++x) {
                if (frame.Row(y)[x] != kBackground) inked = inked.Union(PixelRect::At({x, y}, {1, 1}));
            }
        }
        return inked;
    }

    Raster frame;
    DrawList list;
};

TEST_F(Drawing, ASlicedPictureWithABorderThinnerThanAPixelStaysOpaque) {
    const Sprite red = Sprite::FromSvg(R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
    const Image& box = Box({}, {100, 100}, kWhite, red.Sliced(Vec2(0.2f)));
    for (const float degrees : {0.f, 2.f}) {
        box.Object().SetRotation(degrees);
        Capture();
        // Five units inside the corner. Turned by 2 degrees the point is still about 46.5 from the
        // middle lines, within the box's 50, so it must be solid red.
        EXPECT_EQ(At(-45, 45), kRed) << degrees;
    }
}

TEST_F(Drawing, FollowsOrderClipAndInheritedAlpha) {
    Box({-50, 0}, {20, 20}, Color::Hex(0xff0000)).sortingOrder = 1;
    Box({-40, 0}, {20, 20}, Color::Hex(0x00ff00));
    SceneObject& window = Box({50, 0}, {20, 10}, kTransparent).Object();
    window.Add<Mask>();
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    Box({}, {90, 90}, kWhite, {}, &window);
    Capture();
    EXPECT_EQ(Count(kRed), 20 * 20);
    // Red spans -60 to -40 and green -50 to -30. Red was made first but has the higher order, so
    // it takes the shared 10 columns and leaves green 10 of its 20.
    EXPECT_EQ(Count(kGreen), 10 * 20);
    // Only the window's 20 by 10 of the 90 by 90 child is seen, at the group's half alpha.
    EXPECT_EQ(Count(kHalfWhite), 20 * 10);
    EXPECT_EQ(At(40, -5), kHalfWhite);
}

TEST_F(Drawing, APictureAtRestIsSharpAndTurnsAndFlipsTheRightWay) {
    auto& picture = SceneObject::Create("Flag").Add<SpriteRenderer>();
    picture.sprite = Flag();
    picture.size = {60, 90};
    // A position between pixels. The exact counts below hold only if the picture is moved onto
    // whole ones, without blended edges.
    picture.Object().SetPosition({0.3f, -0.4f});
    Capture();
    // The square flag keeps its shape within 60 by 90 and is drawn at 60 by 60: red and green get
    // 30 by 30 each, blue 60 by 30.
    EXPECT_THAT((std::array{Count(kRed), Count(kGreen), Count(kBlue)}), testing::ElementsAre(900, 900, 1800));
    EXPECT_EQ(At(-15, 15), kRed);

    picture.flipX = true;
    Capture();
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(Count(kRed), 900);

    picture.Object().SetRotation(90);
    Capture();
    // The flip comes before the turn. It put red at the upper right, and a quarter turn to the
    // left brings that to the upper left and the blue lower half to the right side.
    EXPECT_EQ(At(-15, 15), kRed);
    EXPECT_EQ(At(15, 15), kBlue);
}

TEST_F(Drawing, ATurnedPictureHasNoDarkFringe) {
    Camera::Main()->backgroundColor = kWhite;
    // White on white, so a rim blended with the black of transparent pixels would show as a darker
    // one.
    Box({}, {77, 77}, kWhite, Svg(R"(<circle cx="20" cy="20" r="15" fill="#fff"/>)")).Object().SetRotation(20);
    Capture();
    EXPECT_EQ(Count(kWhitePixel), frame.Size().x * frame.Size().y);
}

TEST_F(Drawing, ASlicedPictureKeepsItsCornersAndHasNoSeams) {
    const Sprite rounded = Svg(R"(<rect width="40" height="40" rx="16" fill="#fff"/>)").Sliced({18, 18});
    SceneObject& panel = Box({0.4f, 0.2f}, {151.3f, 120.7f}, kWhite.WithAlpha(0.5f), rounded).Object();
    Capture();
    // The panel's corner is at about (-75, 60), and its curve of radius 16 keeps this pixel clear.
    EXPECT_EQ(At(-73, 58), kBackground);
    // Just past the border of 18, where the top edge is straight. Stretched as a whole, the curve
    // would run on for 16/40 of the width, about 60 pixels, and leave this one black.
    EXPECT_EQ(At(-57, 59), kHalfWhite);
    for (const float degrees : {0.f, 3.f}) {
        panel.SetRotation(degrees);
        Capture();
        // The row and the column through the middle cross the inner borders, about 57 to the sides
        // and 42 up and down. At half alpha a gap there would be darker and an overlap brighter.
        for (int i = -55; i < 55; ++i) ASSERT_EQ(At(i * 5 / 4, 0), kHalfWhite) << i;
        for (int i = -55; i < 55; ++i) ASSERT_EQ(At(0, i), kHalfWhite) << i;
    }
}

TEST_F(Drawing, ATranslucentLineIsEvenThroughItsJointsAndRoundAtItsEnds) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    // The repeated point makes a piece of no length, which must not upset the joint.
    line.points = {{-60, -50}, {-60, 0}, {-60, 0}, {40, 0}, {40, 60}};
    line.width = 20;
    line.color = kWhite.WithAlpha(0.5f);
    Capture();
    EXPECT_EQ(std::ranges::max(frame.WithMargin()), kHalfWhite);
    for (int x = -66; x < 46; ++x) ASSERT_EQ(At(x, 0), kHalfWhite) << x;
    EXPECT_EQ(At(40, 67), kHalfWhite);
    // The end is a half circle of radius 10 around (40, 60). This pixel is some 13 away, where a
    // square end would have covered it; the next check is the same for the outside of a joint.
    EXPECT_EQ(At(49, 69), kBackground);
    EXPECT_EQ(At(-70, 9), kBackground);
}

TEST_F(Drawing, ComposesLayersWithPlaceFlipColourAndGrey) {
    WriteFile(assetFolder + "/half.svg", R"(<svg viewBox="0 0 2 2"><rect width="1" height="2" fill="#fff"/></svg>)");
    WriteFile(assetFolder + "/land.json", R"({"size": [80, 80], "layers": [
        {"picture": "half", "at": [20, 20], "size": [40, 40], "flip": true, "color": "#00ff00"}]})");
    WriteFile(assetFolder + "/locked.json", R"({"size": [80, 80], "gray": true, "layers": [{"picture": "land"}]})");
    Box({-50, 0}, {80, 80}, kWhite, Sprite::Load("land"));
    Box({50, 0}, {80, 80}, kWhite, Sprite::Load("locked"));
    Capture();
    EXPECT_EQ(Count(kGreen), 20 * 40);
    // A layer's place is its centre, counted from the picture's centre with y going up: -50 + 20
    // and 0 + 20. It spans -50 to -10, and the flip moves the white left half to the right, from
    // -30 on.
    EXPECT_EQ(At(-20, 20), kGreen);
    // 0x95 is 149 of 255, so grey weighs the channels as the eye does; a plain average of pure
    // green would give 85.
    EXPECT_EQ(At(80, 20), 0xff959595);
}

TEST_F(Drawing, AScreenshotCanBeLoadedAsAPicture) {
    Image& flag = Box({}, {200, 200}, kWhite, Flag());
    ASSERT_TRUE(Screenshot(assetFolder + "/shot.png"));
    flag.sprite = Sprite::Load("shot");
    Capture();
    EXPECT_EQ(At(-50, 50), kRed);
    // The path leads through a file as if it were a folder, so saving must report failure.
    EXPECT_FALSE(Screenshot(assetFolder + "/shot.png/below.png"));
}

TEST_F(Drawing, APictureThatCannotBeReadIsOneErrorAndDrawsNothing) {
    WriteFile(assetFolder + "/cut.svg", R"(<svg width="9" height="9"><rect)");
    WriteFile(assetFolder + "/noise.png", "noise");
    WriteFile(assetFolder + "/sizeless.json", R"({"size": "big", "layers": [1]})");
    WriteFile(assetFolder + "/ouroboros.json", R"({"size": [9, 9], "layers": [{"picture": "ouroboros"}]})");
    for (const char* name : {"absent", "cut", "noise", "sizeless", "ouroboros", "../outside", "ж"}) {
        Box({}, {50, 50}, kWhite, Sprite::Load(name));
        Capture();
        // The second frame shows that the failure is remembered, not tried and logged again for
        // each frame.
        Capture();
        EXPECT_EQ(CountLogged(name), 1) << name;
        // The boxes of the earlier names are still in the scene, so they must go on drawing
        // nothing as well.
        EXPECT_TRUE(Inked().IsEmpty()) << name;
    }
    EXPECT_FALSE(SpriteAtlas::Load("sizeless"));
}

TEST_F(Drawing, SurvivesSizesThatMakeNoSense) {
    SceneObject& box = Box({}, {50, 50}, kWhite, Flag().Sliced({10, 10})).Object();
    SceneObject& text = Words("Hi", {.outlineWidth = 2}).Object();
    for (const float scale : {0.f, -1.f, 1e-9f, NAN, INFINITY}) {
        box.SetScale(scale);
        text.SetScale(scale);
        Capture();
        // Only -1 leaves something to see, a mirrored picture. Zero, nearly zero, NaN and infinity
        // have to come out empty.
        EXPECT_EQ(Inked().IsEmpty(), scale != -1) << scale;
    }
}

TEST_F(Drawing, TextHasItsOutlineAndTagsColourOnlyTheirContent) {
    Text& text = Words("I<color=#00ff00>I</color>I", {.size = 60, .outlineWidth = 5, .outlineColor = Color::Hex(0xff)});
    text.color = Color::Hex(0xff0000);
    Capture();
    EXPECT_EQ(At(0, 0), kGreen);
    // Two red letters against one green, with a third of a letter to spare for smoothed edges.
    EXPECT_NEAR(Count(kRed), 2 * Count(kGreen), Count(kGreen) / 3.0);
    EXPECT_GT(Count(kBlue), 500);
    EXPECT_NEAR(Inked().top + Inked().bottom, 2 * kHalfScreen, 2);

    const auto width = [](std::string_view words, bool tags) { return MeasureText(words, {.colorTags = tags}, 0).x; };
    EXPECT_EQ(width(text.text, true), width("III", true));
    // A closing tag without an opening one, an unknown colour, a lone less-than sign and an
    // unfinished tag are plain text, so reading tags must not change the width.
    for (const char* literal : {"a</color>", "<color=nope>a", "1 < 2", "<color=#00ff00"}) {
        EXPECT_EQ(width(literal, true), width(literal, false)) << literal;
    }
}

TEST_F(Drawing, TextStaysInsideItsRectangleWhenItWrapsOrShrinks) {
    Text& text = Words("Pairs and an Unbreakablylongword 🚗 \xff", {.size = 20, .outlineWidth = 2}, {100, 190});
    for (const auto& [fit, lines] : {std::pair{TextFit::Shrink, 1}, {TextFit::Wrap, 5}}) {
        text.style.fit = fit;
        Capture();
        EXPECT_THAT(Inked().Size().x, testing::AllOf(testing::Gt(80), testing::Le(101)));
        EXPECT_LE(Inked().Size().y, std::ceil(text.PreferredHeight()));
        // A line of size 20 may take up to 26.1, so shrunk text has to fit in one line and wrapped
        // text in five.
        EXPECT_LE(text.PreferredHeight(), 26.1f * static_cast<float>(lines));
    }
    EXPECT_GT(Inked().Size().y, 75);
    // An emoji joined from several code points takes the room of a single one.
    EXPECT_EQ(MeasureText("👩‍🚀", {}, 0), MeasureText("🚗", {}, 0));
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheWholeFrame) {
    SceneObject& mover = Box({-60, 0}, {30, 30}, kWhite, Flag()).Object();
    SceneObject& blinker = Box({-50, 10}, {30, 30}, kWhite.WithAlpha(0.5f)).Object();
    Box({60, 60}, {30, 30}, kWhite, Flag());
    frame = Raster(host.display.size);
    DrawList shown;
    for (int step = 0; step < 8; ++step) {
        // Integer division moves the flag only at steps 3 and 6, while the other box comes or goes
        // at each step, so the changes come singly and together.
        mover.SetPosition({-60 + 7 * (step / 3), 0});
        blinker.SetActive(step % 2 == 0);
        DrawFrame(list);
        // The exchange hands over the list of the step before and keeps the new one for the next.
        // The first step compares with an empty list.
        const PixelRect change = list.ChangeFrom(std::exchange(shown, list));
        Render(list, change, frame);
        Raster whole(list.size);
        Render(list, whole.Bounds(), whole);
        // `frame` is carried on and only patched, while `whole` starts from nothing. A change
        // rectangle that is too small leaves old pixels in the first.
        ASSERT_TRUE(std::ranges::equal(frame.WithMargin(), whole.WithMargin())) << step;
        // The third box stands still far to the right, so the rectangle must not stretch over to
        // it.
        ASSERT_TRUE(step < 2 || change.Size().x < 60) << step;
    }
    DrawFrame(list);
    EXPECT_TRUE(list.ChangeFrom(shown).IsEmpty());
}

TEST_F(Drawing, SharingTheWorkAndSkippingWhatIsCoveredChangeNoPixel) {
    Resize(900, 900);
    for (int layer = 1; layer <= 3; ++layer)
        Box({}, {300, 300}, kWhite.WithAlpha(0.5f), Flag()).Object().SetRotation(20.f * layer);
    // Each of these covers some strips of the frame whole, and others only in part or not at all.
    Box({0, 70}, {400, 50}, kWhite);
    Box({0, -60}, {400, 50}, kWhite).Object().SetRotation(5);
    Box({10, 0}, {200, 50}, kWhite);
    Box({}, {40, 400}, kWhite.WithAlpha(0.5f), Flag());
    DrawFrame(list);
    Raster alone(list.size);
    Raster shared(list.size);
    Render(list, alone.Bounds(), alone);
    RenderInParallel(list, shared.Bounds(), shared);
    // Both come from the same list, so a difference can only come from how the work was split.
    EXPECT_TRUE(std::ranges::equal(alone.WithMargin(), shared.WithMargin()));
}

TEST_F(Drawing, AScaleTweenRasterisesInStepsAndTheCacheStaysBounded) {
    SceneObject& box = Box({}, {100, 100}, kWhite, Flag()).Object();
    const RasterCache& cache = RasterCache::Instance();
    for (int step = 0; step < 100; ++step) {
        box.SetScale(0.5f + static_cast<float>(step) / 100);
        DrawFrame(list);
    }
    // A hundred sizes from 0.5 to 1.49 share at most six rasters, so one made for a nearby size is
    // used again.
    EXPECT_LE(cache.MadeCount(), 6);

    box.Get<Image>()->sprite = Svg("");
    for (int step = 0; step < 20; ++step) {
        box.SetScale(10 + static_cast<float>(step) / 10);
        Capture();
    }
    // Rasters 1000 to 1190 wide put the cache under pressure. It may run over its budget, but by
    // less than a quarter.
    EXPECT_LT(cache.Bytes(), RasterCache::kBudgetBytes * 5 / 4);
}

TEST_F(Drawing, ALargePictureHasAStandInUntilAnotherThreadHasMadeIt) {
    Box({}, {800, 800}, kWhite, Flag());
    const RasterCache& cache = RasterCache::Instance();
    // Builds the draw list anew at each call, as an older list would still hold the raster it was
    // built with.
    const auto shownWidth = [this] {
        DrawFrame(list);
        return list.primitives.at(0).raster->Size().x;
    };
    // The first frame does not wait for the full 800 and shows a raster less than half as wide.
    EXPECT_LT(shownWidth(), 400);
    EXPECT_EQ(cache.AwaitedCount(), 1);
    EXPECT_TRUE(WaitForThreads([&] { return shownWidth() == 800; }));
    EXPECT_EQ(cache.AwaitedCount(), 0);
}

TEST(RecentCacheTest, CountsWhatBothGenerationsKeepAsValuesComeMoveUpAndAreDropped) {
    struct Value {
        [[nodiscard]] std::size_t Bytes() const { return bytes; }
        std::size_t bytes = 0;
    };
    // Generations of 100 bytes, filled with values of 60: the third value turns them.
    RecentCache<Value> cache(100);
    struct Step {
        std::uint64_t key;
        // The sum of both generations. The young one takes values until it holds 100 or more, so
        // it can reach 120, and the two together 240.
        std::size_t bytesAfter;
    };
    constexpr std::array kSteps{
        Step{1, 60},   // young 1
        Step{2, 120},  // young 1 2
        Step{3, 180},  // young 3, old 1 2
        Step{1, 180},  // young 3 1, old 2: moved up, not made again
        Step{4, 180},  // young 4, old 3 1: 2 is dropped
        Step{4, 180},  // found young
        Step{5, 240},  // young 4 5, old 3 1
        Step{6, 180},  // young 6, old 4 5: 3 and 1 are dropped
    };
    int made = 0;
    for (const Step& step : kSteps) {
        std::ignore = cache.Get(step.key, [&made] {
            ++made;
            return Value{60};
        });
        EXPECT_EQ(cache.Bytes(), step.bytesAfter) << "after key " << step.key;
    }
    // Eight requests for six different keys: the second 1 was still in the old generation and the
    // second 4 in the young one.
    EXPECT_EQ(made, 6);
}

}  // namespace
}  // namespace engine
