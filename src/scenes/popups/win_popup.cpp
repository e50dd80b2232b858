/*
 * Builds the popup shown after a won level: the stars, the score, the chest's progress and the
 * buttons for home and the next level. BuildWinPopup creates the card, puts the celebration behind
 * its contents and adds the stars last, in front. The texts, stars, bursts and buttons that change
 * at run time are stored in the popup's fields. The star arrays share one index, so burst i
 * belongs to star i.
 */
#include "engine/animation/animator.h"
#include "game/popups/ui_win_popup.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::UIWinPopup;

constexpr Vec2 kCardSize{kPopupWidth, 1080};

struct StarPlace {
    Vec2 position;
    float size;
    float tilt;
};
// From left to right. The middle star is larger and stands 70 higher, and the outer two lean by
// opposite angles.
constexpr std::array<StarPlace, UIWinPopup::kStarCount> kStars{
    {{{-250, 210}, 220, 14}, {{0, 280}, 280, 0}, {{250, 210}, 220, -14}}};

ParticleSystem& AddStarBurst(SceneObject& card, Vec2 position) {
    auto& burst = Group(card, "StarBurst", At(position)).Add<ParticleSystem>();
    burst.sprite = Sprite::Load("Graphics/UI/star");
    // The burst waits to be started instead of going off when the card appears.
    burst.playOnEnable = false;
    burst.burst = 16;
    burst.speed = {500, 1100};
    burst.drag = 3;
    burst.gravity = {0, -700};
    burst.lifetime = {0.6f, 0.9f};
    burst.size = {40, 80};
    burst.spin = {-300, 300};
    return burst;
}

void AddStars(UIWinPopup& popup, SceneObject& card) {
    const auto add = [&card](const char* name, const char* picture, const StarPlace& place) -> Image& {
        Image& star = Picture(card, name, picture, At(place.position, Vec2(place.size)));
        star.Object().SetRotation(place.tilt);
        return star;
    };
    // The empty stars go in before the bursts and the full ones, so that none of them can cover a
    // full star. A full star uses the same place as its empty one and hides it exactly.
    for (const StarPlace& place : kStars) add("EmptyStar", "Graphics/UI/star_empty", place);
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        // Added just before its star, so the burst comes out from behind it.
        popup.starEffects[i] = AddStarBurst(card, kStars[i].position);
        popup.starActives[i] = add("Star", "Graphics/UI/star", kStars[i]);
    }
}

SceneObject& AddCelebration(SceneObject& card) {
    SceneObject& celebration = Group(card, "Celebration");
    SceneObject& shine = AddRays(celebration, {0, 200}, 2100, Color::Hex(0xffc46b, 0.7f));
    // Runs on the shine itself, while the endless turn runs on the Rays picture inside it, so the
    // two animators do not disturb each other. The value goes from 0.4 to 1 in 0.6 seconds and
    // slows down towards the end.
    shine.Add<Animator>().clip = {.length = 0.6f, .tracks = {{.keys = {{0, 0.4f}, {0.6f, 1, Ease::OutCubic}}}}};
    AddTwinkles(celebration, {0, 100}, {1000, 1600});
    AddConfetti(celebration, -200);
    // Moves the celebration behind what the card already holds. The confetti's sorting order still
    // brings it to the front.
    celebration.SetSiblingIndex(0);
    return celebration;
}

}  // namespace

void BuildWinPopup(game::UIPopupController& popups) {
    auto& popup = AddSlidingPopup<UIWinPopup>(popups, game::PopupKind::Win, "WinPopup", "LEVEL", kCardSize);
    SceneObject& card = *popup.popupContent;
    popup.timeShowPopup = 0.5f;
    popup.timeHidePopup = 0.45f;
    popup.levelTxt = card.FindDescendant("Title")->Get<Text>();
    popup.celebration = AddCelebration(card);

    popup.scoreTxt = InkLabel(card, "Score", "", 76, At({0, 10}, {720, 100}));
    // The bar spans -320 to 280, so the star sits on its left end and the chest on its right.
    popup.chestProgress = ProgressBar(card, "ChestBar", Tone::Main, At({-20, -150}, {600, 64}));
    Picture(card, "ChestStar", "Graphics/UI/star", At({-320, -146}, Vec2(104)));
    Picture(card, "Chest", "Graphics/UI/chest", At({300, -136}, {170, 150}));

    Button& home = IconButton(card, "Home", Symbol(Glyph::Home), Tone::Second, At({-260, -370}, {190, 176}));
    home.onClick.Wire(popup, &UIWinPopup::HomeClick);
    popup.homeBtn = home.Object();
    // Home spans -355 to -165 and Next -125 to 355, so the pair is centred with a gap of 40.
    Button& next = TextButton(card, "Next", "Next", Tone::Main, At({115, -370}, {480, 176}));
    next.onClick.Wire(popup, &UIWinPopup::NextLevelClick);
    popup.nextBtn = next.Object();
    AddStars(popup, card);
}

}  // namespace scenes
