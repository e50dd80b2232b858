/*
 * Builds the two bars of the game screen under a given root and fills one GameBar component with
 * references to their pieces. BuildGameScreen adds that component first, then passes it through
 * the helpers, which create the scene objects and store them in its fields. Sprites, positions and
 * text styles that come in pairs are stored as data, for the component to choose from later. Later
 * siblings lie over earlier ones, so the order of the calls is also the order of the layers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "game/screens/controller_ui_game_play.h"
#include "scenes/board/mock_board.h"
#include "scenes/board/templates.h"
#include "scenes/kit/boosters.h"
#include "scenes/level_scene.h"

namespace scenes {
namespace {

using namespace kit;
using GameBar = game::ControllerUIGamePlay;

constexpr float kTopHeight = 230;
constexpr float kBottomHeight = 236;
/// The rows of the top bar, from its middle.
constexpr float kUpperRow = 62;
constexpr float kLowerRow = -38;
constexpr float kBoosterPitch = 230;
/// Tints a star that is still to be earned toward the bar it lies in.
constexpr Color kUnlit = Color::Hex(0x8fb4f0);

// One tone colours both bars and the pill behind the level, while the pause button takes its own,
// so that it stands out from the bar in either set.
GameBar::ModeSprites SpritesFor(Tone bars, Tone pause) {
    return {.topBar = Bar(bars), .bottomBar = Bar(bars), .pauseButton = Slab(pause), .levelLabel = Pill(bars, 36)};
}

void AddLevel(GameBar& bar, SceneObject& top) {
    bar.BorderLevel = Group(top, "BorderLevel", At({}, {340, 76}));
    // Both places are on the upper row, 150 apart. The group itself is made at the middle, so
    // neither of them is in force yet when the building ends.
    bar.borderLevelPos = {Vec2(-10, kUpperRow), Vec2(-160, kUpperRow)};
    bar.LevelLabel = Picture(*bar.BorderLevel, "LevelLabel", Pill(Tone::Second, 36), Filling());
    bar.TextLevel2 = Label(*bar.BorderLevel, "TextLevel2", "", 50, Filling(20, 0, 20, 0));
}

void AddScore(GameBar& bar, SceneObject& top) {
    constexpr Vec2 kStarSize{72, 72};
    bar.BorderScore = Group(top, "BorderScore", At({}));
    // The two entries are equal, so the score keeps its place whichever of them is applied.
    bar.borderScorePos = {Vec2(0, kLowerRow), Vec2(0, kLowerRow)};
    bar.ScoreArea = Group(*bar.BorderScore, "ScoreArea", At({-274, 0}, {110, 70}));
    bar.TextScore2 = Label(*bar.ScoreArea, "TextScore2", "0", 48, Filling());
    bar.TextScore2->style.horizontal = HorizontalAlign::Right;

    bar.TopScoreNormal = Group(*bar.BorderScore, "TopScoreNormal");
    bar.ImageScoreFill = ProgressBar(*bar.TopScoreNormal, "StarBar", Tone::Accent, At({}, {410, 46}), kWell);
    // The length of RectStars sets the number of marks, and the same index is used for
    // starsActive2 and starEffects2, so those two must be at least as long. Each mark is made at
    // the left end of the fill bar, one on top of another; their places along it are not set here.
    for (std::size_t i = 0; i < bar.RectStars.size(); ++i) {
        SceneObject& mark = Picture(bar.ImageScoreFill->Object(), "StarMark", Sprite::Load("Graphics/UI/star_empty"),
                                    At({}, kStarSize, kLeft), kUnlit)
                                .Object();
        bar.RectStars[i] = mark;
        // The lit star is a child of the mark and fills it, so it moves with the mark and covers
        // the tinted empty star.
        bar.starsActive2[i] = Picture(mark, "LitStar", "Graphics/UI/star", Filling()).Object();
        bar.starEffects2[i] = Group(mark, "StarEffect", At({})).Add<Skeleton>("Graphics/Rigs/star");
    }
    bar.PrefabStar = ScoreStarTemplate();
}

void AddTime(GameBar& bar, SceneObject& top) {
    bar.BorderTime = Group(top, "BorderTime", At({}, {}, kRight));
    bar.borderTimePos = {Vec2(-140, 8), Vec2(-140, 8)};
    bar.TextTime2 = Counter(*bar.BorderTime, "TimeUI2", Sprite::Load("⏰"), At({}, {226, 84}));
    // Counter returns its text, so the object that holds the whole counter has to be reached
    // through the text's parent.
    bar.TimeUI2 = bar.TextTime2->Object().Parent();
    bar.TextTimeColors = {kWhite, ShadesOf(Tone::Danger).top};
}

void AddChallengeTarget(GameBar& bar, SceneObject& top) {
    bar.ChallengeTarget = Group(top, "ChallengeTarget");
    bar.challengeIcons = {Sprite::Load("🥞"), Sprite::Load("⚡"), Sprite::Load("🌊")};
    bar.ChallengeTextTarget = Counter(*bar.ChallengeTarget, "Target", {}, At({140, kUpperRow}, {200, 70}));
    // The counter is made with an empty sprite. Its picture is found by the name "Icon" under the
    // text's parent, so this line depends on the name that Counter gives to that child.
    bar.ChallengeTargetIcon = bar.ChallengeTextTarget->Object().Parent()->FindDescendant("Icon")->Get<Image>();

    SceneObject& cup = Picture(*bar.ChallengeTarget, "Cup", "🏆", At({-282, kLowerRow - 4}, {92, 92})).Object();
    bar.TextLevel3 = Label(cup, "TextLevel3", "", 38, At({0, 16}, {70, 50}));
    // Both entries begin as the style that Label has just set, and then the second gets another
    // outline. A change to the label's style must come before this line to reach them both.
    bar.LevelFonts = {bar.TextLevel3->style, bar.TextLevel3->style};
    bar.LevelFonts[1].outlineColor = ShadesOf(Tone::Crazy).lip;
}

void AddTopBar(GameBar& bar, SceneObject& root) {
    bar.TopBarImg = Picture(root, "PanelTop", Bar(Tone::Second), AlongTop(kTopHeight));
    // Without this, a tap on the bar beside its buttons could go through to what lies behind.
    bar.TopBarImg->takesPointer = true;
    SceneObject& top = bar.TopBarImg->Object();
    bar.panelTop = top;
    bar.ButtonPause =
        IconButton(top, "ButtonPause", Symbol(Glyph::Pause), Tone::Accent, At({100, 6}, {124, 132}, kLeft));
    bar.PauseButtonImg = bar.ButtonPause->image;
    AddLevel(bar, top);
    AddScore(bar, top);
    AddTime(bar, top);
    AddChallengeTarget(bar, top);
}

// The button swells to 1.16 by 0.2, holds that size until 0.75 and is back at 1 when the clip
// ends. It rocks by 9 degrees to either side within the hold. Scale and rotation both end where
// they began, so the button is left as it was.
AnimationClip SuggestionClip() {
    using Property = AnimationClip::Property;
    return {.length = 1,
            .tracks = {{.property = Property::Scale, .keys = {{0, 1}, {0.2f, 1.16f}, {0.75f, 1.16f}, {1, 1}}},
                       {.property = Property::Rotation,
                        .keys = {{0, 0}, {0.2f, 0}, {0.3f, 9}, {0.45f, -9}, {0.6f, 9}, {0.75f, 0}}}}};
}

// References to fields of the GameBar, so that AddBooster can fill four differently named sets of
// them. It takes the struct as const, which still lets it assign through the references.
struct BoosterParts {
    Ref<Button>& button;
    Ref<SceneObject>& freeIcon;
    Ref<Text>& count;
    Ref<Animator>& suggestion;
};

/// In a row by `InGameBoostType`, about the middle.
void AddBooster(SceneObject& bottom, GameBar::Booster booster, const BoosterParts& parts) {
    // With a count of 4, the values 0 to 3 become the columns -1.5, -0.5, 0.5 and 1.5, which gives
    // x = -345, -115, 115 and 345. The conversion to float comes before the halving, or the half
    // would be lost.
    const float column = static_cast<float>(booster) - static_cast<float>(game::kBoosterCount - 1) / 2;
    const Place place = At({column * kBoosterPitch, -10}, {176, 180});
    // The count and the free icon share this corner and its size. The icon is made later and lies
    // on top, so showing both would hide the count.
    const Place corner = At({-10, -10}, {82, 60}, kTopRight);
    parts.button = IconButton(bottom, std::string(LookOf(booster).buttonName), BoosterIcon(booster), Tone::Card, place);
    SceneObject& button = parts.button->Object();
    parts.count = Badge(button, "Count", "", Tone::Danger, corner);
    parts.freeIcon = Picture(button, "FreeIcon", Rounded(30), corner, ShadesOf(Tone::Main).bottom).Object();
    Picture(*parts.freeIcon, "Play", Symbol(Glyph::Play), At({}, {42, 42}));
    parts.suggestion = button.Add<Animator>();
    // Keeps the button from rocking merely because it has appeared; the clip has to be started
    // through the stored animator.
    parts.suggestion->playOnEnable = false;
    parts.suggestion->clip = SuggestionClip();
}

void AddBottomBar(GameBar& bar, SceneObject& root) {
    // The bar's picture runs on behind the banner, and is turned over so that its lip faces the board.
    SceneObject& spacer = AddBannerSpacer(root);
    bar.BottomBarImg = Picture(spacer, "BottomBar", Bar(Tone::Second), Filling(0, -kBottomHeight, 0, 0));
    // Children would inherit the negative scale and stand on their heads, so the boosters go into
    // PanelBottom, a sibling of this picture.
    bar.BottomBarImg->Object().SetScale({1, -1});
    bar.BottomBarImg->takesPointer = true;
    // A width of 0 between the two top corners means the full width of the spacer, and the pivot
    // at the bottom stands the panel on the spacer's upper edge.
    SceneObject& bottom = Group(spacer, "PanelBottom", {{}, {0, kBottomHeight}, kTopLeft, kTopRight, kBottom});
    bar.panelBottom = bottom;

    using enum game::InGameBoostType;
    AddBooster(bottom, Hint, {bar.ButtonHint, bar.FreeHintIcon, bar.TextHint, bar.animHint});
    AddBooster(bottom, Shuffle, {bar.ButtonShuffle, bar.FreeShuffleIcon, bar.TextShuffle, bar.animShuffle});
    AddBooster(bottom, Magic, {bar.ButtonMagic, bar.FreeMagicIcon, bar.TextMagic, bar.animMagic});
    AddBooster(bottom, ChangeImg,
               {bar.ButtonChangeImages, bar.FreeChangeImgIcon, bar.TextChangeImg, bar.animChangeImg});
}

}  // namespace

GameBar& BuildGameScreen(SceneObject& root) {
    auto& bar = root.Add<GameBar>();
    // The canvas is searched for above the root, so the root must already hang below one when this
    // is called.
    bar.uiInGameCanvas = root.GetInParents<Canvas>();
    bar.normalModeSprs = SpritesFor(Tone::Second, Tone::Accent);
    bar.crazyModeSprs = SpritesFor(Tone::Crazy, Tone::Danger);
    bar.normalBoosterBtnSprs = {.enabled = Slab(Tone::Card), .disabled = Slab(Tone::Disabled)};
    bar.crazyBoosterBtnSprs = bar.normalBoosterBtnSprs;
    AddTopBar(bar, root);
    AddBottomBar(bar, root);
    // Made after both bars, so that it lies over them and can keep the pointer from their buttons.
    bar.PanelGlass = Blocker(root, "PanelGlass").Object();
    return bar;
}

}  // namespace scenes
