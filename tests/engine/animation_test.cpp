/*
 * Checks how rigs, skeletons, animators and particle systems move over time. The Rig tests parse
 * JSON and ask for poses directly, without an app. The others launch an app with an empty scene,
 * let time pass with Step and Wait, and then look at object positions, heard events or the sprites
 * that DrawingOf records. Components that must be set up before they start are made on an inactive
 * object, which the test then activates.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/render/painter.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One sprite as it was drawn, with its centre after the placement has been applied.
struct Drawn {
    std::string picture;
    Vec2 center;
    float alpha;
};

// Draws the visual into a painter that only takes notes. Sprites are kept in drawing order, so
// front() is the one at the very back of the picture and back() the one on top; triangles and text
// leave no trace.
std::vector<Drawn> DrawingOf(const Visual& visual) {
    struct Recorder final : Painter {
        void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& placement) override {
            drawn.push_back({sprite.Name(), placement * rect.Center(), color.a});
        }
        void DrawTriangles(const Sprite&, Vec2, std::span<const MeshVertex>) override {}
        void DrawText(std::string_view, const TextStyle&, const Rect&, Color) override {}

        std::vector<Drawn> drawn;
    } recorder;
    visual.Draw(recorder);
    return recorder.drawn;
}

class Animation : public support::AppTest {
protected:
    void SetUp() override {
        Launch([] {});
        Step();
    }

    // Adds the component while its object is inactive, so that a test can fill in the fields
    // before SetActive(true) sets it going.
    template <class T, class... Args>
    static T& AddInactive(Args... args) {
        SceneObject& object = SceneObject::Create("Animated");
        object.SetActive(false);
        return object.Add<T>(args...);
    }
};

TEST(Rig, BonesTurnAroundTheirPivotsAndCarryTheirChildren) {
    std::string reason;
    const auto rig = Rig::Parse(R"({
        "bones": [{"name": "arm", "pivot": [10, 0]}, {"name": "hand", "parent": "arm", "pivot": [30, 0], "alpha": 0.5}],
        "clips": [{"name": "Raise", "length": 2, "tracks": [
            {"bone": "arm", "property": "Rotation", "keys": [[0, 0], [1, 0], [2, 360]], "eases": ["Linear", "InQuad"]},
            {"bone": "arm", "property": "Alpha", "keys": [[1.5, 1], [1.5, 0.5]]},
            {"bone": "hand", "property": "Scale", "keys": [[0, 2]]}]}]})",
                                reason);
    ASSERT_TRUE(rig) << reason;

    const Vec2 fingertip{35, 0};
    // Without a clip a placement leaves points where they are, so the pivots and the fingertip are
    // given in the same space, not relative to the parent bone.
    EXPECT_LT(Distance(rig->PoseAt(nullptr, 0)[1].placement * fingertip, fingertip), 1e-3);
    const Rig::BonePose raised = rig->PoseAt(rig->FindClip("Raise"), 1.5f)[1];
    // Halfway from key 1 to key 2, InQuad gives 0.5 * 0.5 of 360, a turn of 90 degrees. The hand's
    // scale of 2 around (30, 0) first takes the fingertip from 35 to 40, then the arm's turn
    // around (10, 0) takes (40, 0) to (10, 30).
    EXPECT_LT(Distance(raised.placement * fingertip, {10, 30}), 1e-3);
    // Of two keys at the same time the later one holds, so the arm has 0.5, and the hand's own 0.5
    // is multiplied by it.
    EXPECT_FLOAT_EQ(raised.alpha, 0.25f);
}

TEST(Rig, AFaultyFileIsRefusedWithItsReason) {
    // Wraps a track in a rig that is valid otherwise, so the refusal can only come from the track.
    const auto withTrack = [](const std::string& track) {
        return R"({"bones": [{"name": "a"}], "clips": [{"name": "c", "length": 1, "tracks": [)" + track + "]}]}";
    };
    // In the first case bone b does exist, but after its child: a parent has to be listed before
    // the bones that name it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "unknown bone \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "picture": "p", "size": [1]}]})", "two numbers"},
        {R"({"clips": [{"name": "c"}]})", "no length"},
        {withTrack(R"({"bone": "a", "property": "Skew", "keys": [[0, 0]]})"), "Skew"},
        {withTrack(R"({"bone": "a", "property": "X", "keys": [[1, 0], [0, 1]]})"), "out of order"},
    };
    for (const auto& [text, expected] : cases) {
        std::string reason;
        EXPECT_FALSE(Rig::Parse(text, reason)) << text;
        EXPECT_THAT(reason, HasSubstr(expected));
    }
}

TEST_F(Animation, ASkeletonHoldsLoopsAndFreezes) {
    auto& hammer = SceneObject::Create("Hammer").Add<Skeleton>("Graphics/Rigs/hammer");
    const auto distanceFrom = [&](Vec2 place) { return Distance(DrawingOf(hammer).back().center, place); };
    const Vec2 atRest = DrawingOf(hammer).back().center;

    // Play returns the length of the clip, so this waits until a tenth of a second past its end.
    Wait(hammer.Play("Hit") + 0.1);
    const Vec2 struck = DrawingOf(hammer).back().center;
    EXPECT_GT(distanceFrom(atRest), 10);
    Wait(0.2);
    // Exactly zero, because a clip that has ended holds its last pose.
    EXPECT_EQ(distanceFrom(struck), 0);

    const float length = hammer.Play("Hit", Playback::Loop);
    // Play has just gone back to the start, and at speed 0 the clip stays there however long the
    // wait.
    hammer.speed = 0;
    Wait(0.2);
    EXPECT_LT(distanceFrom(atRest), 0.01);
    hammer.speed = 0.1f;
    // At a tenth of the speed one round takes ten times its length. The extra 0.05 seconds are
    // 0.005 of the clip, so the second round has barely begun and the hammer is near its rest
    // again, unlike after the single round above.
    Wait(length / hammer.speed + 0.05);
    EXPECT_LT(distanceFrom(atRest), 10);
}

TEST_F(Animation, ASkeletonWearsItsSkinAndColourAndSurvivesUnknownNames) {
    auto& butterfly = SceneObject::Create("Butterfly").Add<Skeleton>("Graphics/Rigs/butterfly");
    butterfly.SetSkin("12");
    butterfly.color.a = 0.5f;
    butterfly.SetSkin("31");
    EXPECT_EQ(butterfly.Play("Swim"), 0);
    // One error for the skin 31 and one for the clip Swim. The skin 12, set before, stays on.
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_THAT(DrawingOf(butterfly).front().picture, HasSubstr("wing_12"));
    EXPECT_EQ(DrawingOf(butterfly).front().alpha, 0.5f);

    auto& missing = SceneObject::Create("Missing").Add<Skeleton>("Graphics/Rigs/missing");
    EXPECT_EQ(missing.Play("Idle"), 0);
    Step();
    EXPECT_TRUE(DrawingOf(missing).empty());
}

TEST_F(Animation, AnAnimatorPosesItsDescendantsAndEndsOnTheLastKey) {
    auto& animator = AddInactive<Animator>();
    const SceneObject& child = animator.Object().AddChild("Child");
    animator.clip.tracks = {{"Child", AnimationClip::Property::X, {{0, 10}, {1, 110, Ease::Linear}}}};
    animator.Object().SetActive(true);
    // The first key applies on activation, before a frame has passed.
    EXPECT_EQ(child.AnchoredPosition().x, 10);
    Wait(0.5);
    // Half of the way from 10 to 110. The child moves 100 a second, so the tolerance of 4 allows
    // for 0.04 seconds.
    EXPECT_NEAR(child.AnchoredPosition().x, 60, 4);
    EXPECT_TRUE(animator.IsPlaying());
    Wait(0.6);
    EXPECT_EQ(child.AnchoredPosition().x, 110);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Animation, EventsComeOnceARoundEvenInALongFrameUntilAListenerStopsTheClip) {
    auto& animator = AddInactive<Animator>();
    animator.clip = {.length = 0.1f, .loop = true, .events = {{0, "start"}, {0.1f, "end"}}};
    std::vector<std::string> heard;
    animator.onEvent.Connect(animator, [&](const std::string& name) {
        heard.push_back(name);
        // Turning the animator off from inside its own event must also hold back the events still
        // due in that frame.
        if (heard.size() == 6) animator.SetEnabled(false);
    });
    animator.Object().SetActive(true);

    host.frameTime = 0.25;
    Step();
    // A frame of 0.25 seconds spans two and a half rounds of 0.1: start at 0, end and start at
    // 0.1, end and start at 0.2.
    EXPECT_THAT(heard, ElementsAre("start", "end", "start", "end", "start"));
    Step();
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(Animation, ParticlesBurstStreamAndLiveOutTheirTime) {
    auto& particles = AddInactive<ParticleSystem>();
    particles.burst = 5;
    particles.rate = 20;
    // Both ends of each range are equal, which leaves nothing to chance and makes the positions
    // below predictable.
    particles.direction = {90, 90};
    particles.speed = {100, 100};
    particles.lifetime = {1, 1};
    particles.Object().SetActive(true);
    EXPECT_EQ(DrawingOf(particles).size(), 5u);

    Wait(0.52);
    // The burst of 5 and 10 from the stream, as 20 a second for 0.52 seconds makes 10.4. None has
    // reached its lifetime of 1 second yet.
    EXPECT_EQ(DrawingOf(particles).size(), 15u);
    EXPECT_LT(Distance(DrawingOf(particles).front().center, {0, 52}), 3);

    particles.Stop();
    Wait(0.5);
    // Stop ends the stream but not the particles in flight. At 1.02 seconds the burst is gone,
    // while those made around 0.5 live on until about 1.5.
    EXPECT_TRUE(particles.IsPlaying());
    Wait(0.6);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace engine
