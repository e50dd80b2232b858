/*
 * Builds the pieces that reward popups are put together from, each straight into the parent it is
 * given. AddStage makes a whole backdrop and draws its rays through AddRays, while the other
 * helpers stand alone. The rig, the rays and the twinkles are handed back by reference, so a
 * caller can go on to play, animate or adjust them. The objects belong to the scene, and nothing
 * is kept between calls.
 */
#include "scenes/popups/reward_kit.h"

#include "engine/animation/animator.h"
#include "scenes/kit/boosters.h"

namespace scenes {

using namespace kit;

// Coins are tested first because they have a picture of their own. Other types go through
// BoosterOf, and one without a booster yields an empty Sprite rather than an error.
Sprite RewardIcon(game::EnumRewType type) {
    if (type == game::EnumRewType::Coin) return Sprite::Load("Graphics/UI/coins");
    const auto booster = game::BoosterOf(type);
    return booster ? BoosterIcon(*booster) : Sprite();
}

// The scale is set on the new object rather than the parent, so siblings keep their size. The rig
// is only loaded here; playing an animation is up to the caller.
Skeleton& AddRig(SceneObject& parent, std::string name, std::string_view rig, Vec2 position, float scale) {
    SceneObject& object = Group(parent, std::move(name), At(position));
    object.SetScale(scale);
    return object.Add<Skeleton>("Graphics/Rigs/" + std::string(rig));
}

SceneObject& AddRays(SceneObject& parent, Vec2 position, float size, Color color) {
    constexpr float kSecondsATurn = 30;
    SceneObject& shine = Group(parent, "Shine", At(position, Vec2(size)));
    // The glow is inset by an eighth of the size, 212.5 a side for a size of 1700, so the rays
    // reach out beyond it.
    Picture(shine, "Glow", Sprite::Load("Graphics/UI/glow"), Filling(size / 8), color);
    // Only the rays get the animator, which leaves the returned object free for another one. The
    // linear key to a full -360 ends where the loop begins again, so the turn shows no jump.
    Picture(shine, "Rays", Sprite::Load("Graphics/UI/rays"), Filling(), color).Object().Add<Animator>().clip = {
        .length = kSecondsATurn,
        .loop = true,
        .tracks = {
            {.property = AnimationClip::Property::Rotation, .keys = {{0, 0}, {kSecondsATurn, -360, Ease::Linear}}}}};
    return shine;
}

ParticleSystem& AddTwinkles(SceneObject& parent, Vec2 position, Vec2 area) {
    auto& twinkles = Group(parent, "Twinkles", At(position)).Add<ParticleSystem>();
    twinkles.sprite = Sprite::Load("Graphics/UI/sparkle");
    twinkles.colors = {kWhite, ShadesOf(Tone::Accent).top};
    twinkles.burst = 5;
    twinkles.rate = 9;
    twinkles.area = area;
    twinkles.direction = {70, 110};
    twinkles.speed = {10, 50};
    twinkles.lifetime = {0.8f, 1.5f};
    twinkles.size = {36, 84};
    twinkles.spin = {-60, 60};
    return twinkles;
}

void AddConfetti(SceneObject& parent, float y) {
    const Sprite strip = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="22"><rect width="40" height="22" rx="5" fill="#fff"/></svg>)");
    // One emitter stands at x -520 and one at 520.
    for (const float side : {-1.f, 1.f}) {
        auto& confetti = Group(parent, "Confetti", At({side * 520, y})).Add<ParticleSystem>();
        confetti.sprite = strip;
        confetti.sortingOrder = 1;
        for (const Tone tone : {Tone::Main, Tone::Second, Tone::Accent, Tone::Danger, Tone::Crazy}) {
            confetti.colors.push_back(ShadesOf(tone).top);
        }
        // Angles are in degrees with 90 pointing up. The left side gets 66 and a cone from 42 to
        // 90, the right one 114 and a cone from 90 to 138, so both lean towards the middle.
        const float aim = 90 + side * 24;
        confetti.burst = 60;
        confetti.direction = {aim - 24, aim + 24};
        confetti.speed = {900, 3300};
        confetti.drag = 2.2f;
        confetti.gravity = {0, -900};
        confetti.lifetime = {2, 3.2f};
        confetti.size = {24, 42};
        confetti.spin = {-540, 540};
        confetti.endScale = 0.8f;
    }
}

void AddStage(SceneObject& parent, std::string title, Tone tone, Vec2 focus) {
    const Shades shades = ShadesOf(tone);
    // The ground comes first so that the spotlight, the rays and the ribbon lie over it. Its
    // colour is the tone's lip moved 35% of the way to kShade.
    Blocker(parent, "Stage", Lerp(shades.lip, kShade, 0.35f));
    Picture(parent, "Spotlight", Sprite::Load("Graphics/UI/glow"), At(focus, Vec2(2600)), shades.bottom);
    AddRays(parent, focus, 1700, Lerp(shades.top, kWhite, 0.4f).WithAlpha(0.45f));
    // The ribbon keeps the Danger tone whatever tone the stage has, and the title's colour is
    // taken from Danger to match.
    SceneObject& ribbon = Picture(parent, "Ribbon", Slab(Tone::Danger, 56), At({0, 720}, {680, 156})).Object();
    Label(ribbon, "Title", std::move(title), 68, Filling(40, 0, 40, 12), ShadesOf(Tone::Danger).lip);
}

}  // namespace scenes
