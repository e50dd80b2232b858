/*
 * Plays keyframe tracks onto an object and its descendants and raises named events on the way.
 * OnAnimate works out how far to go, AdvanceTo moves time_ there, poses and then raises the events
 * passed, and Pose samples the tracks at time_ and writes them through Apply. Listeners run in the
 * middle of a step and may restart the animator, which restarts_ reveals to the step in progress.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/render/visual.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Apply(SceneObject& object, AnimationClip::Property property, float value) {
    using enum AnimationClip::Property;
    switch (property) {
        case X:
            return object.SetAnchoredPosition({value, object.AnchoredPosition().y});
        case Y:
            return object.SetAnchoredPosition({object.AnchoredPosition().x, value});
        case Rotation:
            return object.SetRotation(value);
        case Scale:
            return object.SetScale(value);
        case ScaleX:
            return object.SetScale({value, object.Scale().y});
        case ScaleY:
            return object.SetScale({object.Scale().x, value});
        case Alpha:
            if (auto* visual = object.Get<Visual>()) visual->color.a = Clamp01(value);
    }
}

}  // namespace

float AnimationClip::Track::ValueAt(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the division below never meets a zero
    // gap. With keys at 0, 1 and 1, time 1 gives the last of them: equal times make a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Animator::Restart() {
    ++restarts_;
    time_ = 0;
    playing_ = true;
    Pose();
}

bool Animator::IsPlaying() const {
    return IsEnabled() && playing_;
}

void Animator::OnEnable() {
    if (playOnEnable) Restart();
}

void Animator::OnAnimate() {
    const float elapsed = DeltaTimeOf(clock);
    if (!playing_ || elapsed <= 0) return;
    float time = time_ + elapsed;
    // With length 1, time_ 0.9 and 0.3 elapsed, time is 1.2: the clip runs to 1, then from 0 to
    // 0.2.
    for (; clip.loop && clip.length > 0 && time >= clip.length; time -= clip.length) {
        if (!AdvanceTo(clip.length)) return;
        // Otherwise the next round would count from the clip's end and miss its early events.
        time_ = 0;
    }
    // Set before the events, so that a listener's Restart is not overwritten.
    playing_ = time < clip.length;
    AdvanceTo(std::min(time, clip.length));
}

bool Animator::AdvanceTo(float time) {
    const float from = std::exchange(time_, time);
    Pose();
    const int restarts = restarts_;
    // By index and by copy, since a listener may replace the clip.
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationClip::Event event = clip.events[i];
        // The range includes its start but not its end, so an event on a frame's boundary is
        // raised once, by the next step. At the clip's end there is no next step, so whatever
        // remains is raised.
        if (event.time < from || (event.time >= time && time < clip.length)) continue;
        onEvent(event.name);
        if (restarts != restarts_ || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Pose() {
    for (const AnimationClip::Track& track : clip.tracks) {
        SceneObject* object = track.object.empty() ? &Object() : Object().FindDescendant(track.object);
        if (object && !track.keys.empty()) Apply(*object, track.property, track.ValueAt(time_));
    }
}

}  // namespace engine
