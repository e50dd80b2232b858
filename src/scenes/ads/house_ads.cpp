/*
 * Builds the screens for the game's own ads, the ad inspector and the consent form. Each builder
 * gets an empty root, gives it a canvas and a view component, and stores in the view the widgets
 * that must be reached later. Ad pictures and texts are left blank, to be filled through the view.
 * `HouseAds` and `ConsentForm` hand the builders out as named templates.
 */
#include "scenes/ads/house_ads.h"

#include "platform/ads/mobile_ads.h"
#include "platform/consent/local_consent_client.h"
#include "scenes/kit/boosters.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace kit;
using platform::HouseAdView;

constexpr float kBannerHeight = 150;
constexpr float kExpansionHeight = 520;

// Each entry is a picture, a headline and a text, matching the three blank widgets of the ad
// views. The texts state rules of the game, such as two spins a day, and have to change along with
// them.
std::vector<platform::HouseAd> Tips() {
    return {
        {"🧭", "Go around the edge", "A path may leave the board and run along its rim."},
        {std::string(LookOf(game::InGameBoostType::Hint).picture), "Stuck? Take a hint",
         "It lights up a pair that you can join right now."},
        {"⭐", "Long paths pay", "Every cell that a path crosses adds to your score."},
        {"🎁", "A gift every day", "Come back tomorrow for more coins and boosters."},
        {"💣", "Bombs come first", "Join a bomb tile with its twin before its ring fills."},
        {"🎡", "Two spins a day", "The lucky wheel is waiting on the home screen."},
        {"🔨", "Two pairs for one", "Clear the hammer tile and it smashes another pair."},
        {"🏆", "Take the challenge", "Finish its map before time is up to open the chest."},
    };
}

// The colour halfway between the two shades of the second tone, for large flat areas: the
// full-screen ground and the expansion panel.
Color SkyBlue() {
    return Lerp(ShadesOf(Tone::Second).top, ShadesOf(Tone::Second).bottom, 0.5f);
}

void MakeCanvas(SceneObject& root, int sortingOrder) {
    root.Add<Canvas>(sortingOrder).showsWholeReference = true;
}

void AddAdMark(SceneObject& parent, Vec2 position, Vec2 size, Vec2 anchor) {
    Badge(parent, "Mark", "Ad", Tone::Accent, At(position, size, anchor));
}

/// Makes all of an object answer a tap, without a look of its own.
Button& MakeLink(SceneObject& object) {
    Blocker(object, "Touch");
    return object.Add<Button>();
}

void BuildCount(HouseAdView& view) {
    // Of the 130 units of height, the status line takes the top 76 and the bar the bottom 40,
    // which leaves 14 between them.
    view.count = Group(view.Object(), "Count", At({-20, -100}, {560, 130}, kTop));
    view.status = Label(*view.count, "Status", "", 50, AlongTop(76));
    view.progress = ProgressBar(*view.count, "Progress", Tone::Accent, AlongBottom(40), kWell);
}

void BuildFullScreen(SceneObject& root) {
    MakeCanvas(root, order::kFullScreenAds);
    auto& view = root.Add<HouseAdView>();
    Blocker(root, "Ground", SkyBlue());
    Picture(root, "Rays", Sprite::Load("Graphics/UI/rays"), At({0, 200}, Vec2(1900)), kWhite.WithAlpha(0.3f));

    SceneObject& card = Card(root, "Card", "Did you know?", At({0, 70}, {880, 1120}));
    // A corner radius of 170 is half the side of 340, so the square becomes a disc behind the
    // picture.
    Picture(card, "Glow", Rounded(170), At({0, 220}, Vec2(340)), kCardWell.WithAlpha(0.55f));
    view.picture = Picture(card, "Picture", Sprite(), At({0, 220}, Vec2(210)));
    view.headline = InkLabel(card, "Headline", "", 72, At({0, -30}, {740, 100}));
    view.text = Paragraph(card, "Text", "", 50, At({0, -180}, {700, 200}));
    view.link = TextButton(card, "NextTip", "Next tip", Tone::Second, At({0, -400}, {420, 130}));

    AddAdMark(root, {100, -100}, {116, 76}, kTopLeft);
    BuildCount(view);
    view.close = IconButton(root, "Close", Symbol(Glyph::Close), Tone::Danger, At({-104, -100}, {128, 132}, kTopRight));
    // The card reaches down to 70 - 560 = -490 and this button up to -700 + 85 = -615, so they
    // stay 125 apart. A taller card needs the button moved.
    view.claim = TextButton(root, "Claim", "Claim reward", Tone::Main, At({0, -700}, {640, 170}));
    // Built hidden; it is reached through `view.claim` when it is to be shown.
    view.claim->Object().SetActive(false);
}

/// The strip of the adaptive and the collapsible banner.
HouseAdView& BuildStrip(SceneObject& root) {
    // The picture ends at 90 + 50 = 140, so the text starts 30 after it. On the right the mark
    // begins 66 + 40 = 106 from the edge, and the headline stops at 130 to stay clear of it.
    constexpr float kTextLeft = 170;
    constexpr float kTextRight = 130;
    MakeCanvas(root, order::kBanners);
    auto& view = root.Add<HouseAdView>();
    view.frame = Group(root, "Frame", AlongBottom(kBannerHeight));
    Picture(*view.frame, "Paper", Sprite(), Filling(), ShadesOf(Tone::Card).bottom);
    Picture(*view.frame, "Edge", Sprite(), AlongTop(6), ShadesOf(Tone::Card).lip);
    view.link = MakeLink(Group(*view.frame, "Link"));

    // The frame runs the full width of the screen, while the content keeps the reference width in
    // its middle. The shift of 3 is half the edge's height of 6, which centres the content on the
    // paper below the edge.
    SceneObject& content = Group(*view.frame, "Content", At({0, -3}, {Canvas::kReferenceSize.x, kBannerHeight}));
    view.picture = Picture(content, "Picture", Sprite(), At({90, 0}, Vec2(100), kLeft));
    view.headline = InkLabel(content, "Headline", "", 44, Filling(kTextLeft, 18, kTextRight, 72));
    // Runs closer to the right edge than the headline, because it starts 80 from the top and the
    // mark ends at 46 + 25 = 71.
    view.text = InkLabel(content, "Text", "", 32, Filling(kTextLeft, 80, 30, 22));
    view.text->style.weight = FontWeight::Bold;
    for (const auto& line : {view.headline, view.text}) line->style.horizontal = HorizontalAlign::Left;
    AddAdMark(content, {-66, -46}, {80, 50}, kTopRight);
    return view;
}

void BuildCollapsible(SceneObject& root) {
    // `BuildStrip` comes first, as it makes the canvas, the view and the frame that the panel
    // hangs on. The panel is a child of that frame, so it goes wherever the strip goes.
    HouseAdView& view = BuildStrip(root);
    // Tied to both top corners of the frame with its pivot at the bottom, so the panel spans the
    // strip and rises above it. The width of 0 adds nothing to that span.
    const Place above{{}, {0, kExpansionHeight}, kTopLeft, kTopRight, kBottom};
    Image& panel = Picture(*view.frame, "Expansion", Sprite(), above, SkyBlue());
    // Makes the panel itself take taps, which could otherwise reach what lies behind it.
    panel.takesPointer = true;
    view.expansion = panel.Object();
    Picture(*view.expansion, "Stars", "Graphics/UI/star", At({0, 90}, Vec2(240)));
    Label(*view.expansion, "Title", "Play like a champion", 72, At({0, -100}, {900, 100}));
    Label(*view.expansion, "Subtitle", "Tap the tip below to read on", 44, At({0, -185}, {900, 64}));
    // Of the banner kinds, this one alone sets `close` and `expansion`; the plain strip and the
    // rectangle leave them unset.
    view.close = IconButton(*view.expansion, "Collapse", Symbol(Glyph::Close), Tone::Danger,
                            At({-84, -84}, {116, 120}, kTopRight));
}

void BuildRectangle(SceneObject& root) {
    MakeCanvas(root, order::kBanners);
    auto& view = root.Add<HouseAdView>();
    // The size is converted from density pixels to canvas units, so positions inside the card are
    // in canvas units too.
    view.frame = Card(root, "Frame", "", At({}, platform::kMediumRectangleSize * HouseAdView::kUnitsPerDensityPixel));
    view.picture = Picture(*view.frame, "Picture", Sprite(), At({0, 160}, Vec2(200)));
    view.headline = InkLabel(*view.frame, "Headline", "", 66, At({0, -30}, {760, 96}));
    view.text = Paragraph(*view.frame, "Text", "", 46, At({0, -180}, {720, 190}));
    AddAdMark(*view.frame, {-124, -96}, {100, 64}, kTopRight);
    view.link = MakeLink(Group(*view.frame, "Link"));
}

void BuildInspector(SceneObject& root) {
    MakeCanvas(root, order::kTools + 1);
    auto& view = root.Add<platform::AdInspectorView>();
    Blocker(root, "Shade", kShade.WithAlpha(0.8f));
    SceneObject& card = Card(root, "Card", "Ad inspector", At({}, {880, 740}), Tone::Second);
    // Both columns fill the same area in the same size, one aligned left and one right, so that
    // line n of the names stands level with line n of the states. A line that wraps in one column
    // alone breaks this. The return type is spelled out because a lambda would otherwise return a
    // copy of the text.
    const auto column = [&card](std::string name, HorizontalAlign align) -> Text& {
        Text& text = Paragraph(card, std::move(name), "", 48, Filling(90, 140, 90, 60));
        text.style.horizontal = align;
        text.style.vertical = VerticalAlign::Top;
        return text;
    };
    view.names = column("Names", HorizontalAlign::Left);
    view.states = column("States", HorizontalAlign::Right);
    view.close = CloseButton(card);
}

void BuildConsentForm(SceneObject& root) {
    // One more than the order of the full-screen ads, so the two never tie.
    MakeCanvas(root, order::kFullScreenAds + 1);
    auto& view = root.Add<platform::ConsentFormView>();
    Blocker(root, "Shade", kShade.WithAlpha(0.8f));
    SceneObject& card = Card(root, "Card", "Your privacy", At({}, {920, 1160}), Tone::Second);
    Picture(card, "Picture", "🔒", At({0, 370}, Vec2(150)));
    Paragraph(card, "Text",
              "May Twinpath store information on this device and use it to choose ads for you, to measure them and to "
              "improve the game?\n\nThe game is the same whichever you choose.",
              46, At({0, -20}, {760, 560}));
    // Alike in size and colour: neither answer is the suggested one.
    constexpr Vec2 kAnswerSize{370, 150};
    // With centres 400 apart and a width of 370, the answers leave a gap of 30. The form gets no
    // close button, unlike the inspector, so these two are the ways out that it offers.
    view.refuse = TextButton(card, "Refuse", "Refuse", Tone::Second, At({-200, -420}, kAnswerSize));
    view.accept = TextButton(card, "Accept", "Accept", Tone::Second, At({200, -420}, kAnswerSize));
}

}  // namespace

platform::HouseAdCatalog HouseAds() {
    // The templates hold the builder functions, so no object is made here. `BuildStrip` is the
    // banner's builder and also the base of the collapsible one, so a change to it shows in both.
    return {.ads = Tips(),
            .fullScreen = {"FullScreenAd", BuildFullScreen},
            .banner = {"BannerAd", BuildStrip},
            .rectangle = {"RectangleAd", BuildRectangle},
            .collapsible = {"CollapsibleAd", BuildCollapsible},
            .inspector = {"AdInspector", BuildInspector}};
}

Template ConsentForm() {
    return {"ConsentForm", BuildConsentForm};
}

}  // namespace scenes
