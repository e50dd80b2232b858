#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/easing.h"
#include "engine/time/time.h"

namespace engine {

/// Keyframes for an object and its descendants.
struct AnimationClip {
    /// X and Y are the anchored position; Alpha is that of the object's first visual.
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way from the key before to this one.
        Ease ease = Ease::InOutSine;
    };
    struct Track {
        /// A descendant's name; empty for the animator's own object.
        std::string object;
        Property property = Property::Scale;
        /// In order of time.
        std::vector<Key> keys;

        /// Level before the first key and after the last; 0 without keys.
        [[nodiscard]] float ValueAt(float time) const;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Plays one clip while it is enabled. Disabling it leaves the pose as it is.
class Animator final : public Component {
public:
    /// Poses the first frame at once, enabled or not, and plays on from there while enabled.
    void Restart();
    /// Enabled and not at the clip's end.
    [[nodiscard]] bool IsPlaying() const;

    AnimationClip clip;
    Clock clock = Clock::Game;
    /// Whether being enabled, or activated, restarts the clip. Without it the clip waits for `Restart`.
    bool playOnEnable = true;
    /// Raised with an event's name as the clip passes its time.
    Signal<const std::string&> onEvent;

private:
    void OnEnable() override;
    void OnAnimate() override;

    void Pose();
    /// Moves on by no more than the rest of the clip, and raises the events on the way. False when a listener has
    /// stopped or restarted the clip.
    bool AdvanceTo(float time);

    float time_ = 0;
    bool playing_ = false;
    int restarts_ = 0;
};

}  // namespace engine
