#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"

namespace engine {

/// The bones, slots, skins and clips that every `Skeleton` of one kind shares, read from a resource such as:
///
///     {"skins": ["red", "blue"],
///      "bones": [{"name": "body"}, {"name": "wing", "parent": "body", "pivot": [10, 0], "alpha": 1}],
///      "slots": [{"bone": "wing", "picture": "Graphics/Rigs/bird/wing_{skin}", "at": [40, 0], "size": [64, 32],
///                 "rotation": 0, "flip": false, "color": "#ffffff"}],
///      "clips": [{"name": "Fly", "length": 1, "tracks": [
///          {"bone": "wing", "property": "Rotation", "keys": [[0, 0], [0.3, 40], [1, 0]], "eases": ["OutQuad"]}]}]}
///
/// - `pivot` and `at` are places in the set-up pose, all measured from the rig's origin, so parts are drawn where they
///   belong and no bone needs a placement of its own. A parent is listed before its children.
/// - Slots are drawn in order. "{skin}" in a picture stands for the skin's name; the first skin is worn at the start.
/// - A track's property is one of `AnimationClip::Property`. It moves a bone from its set-up place, turns or scales it
///   around its pivot, or replaces its alpha; the bone's descendants follow.
/// - A key is [time, value]. `eases` names an `Ease` for each step between keys; the last serves all further steps, and
///   without any they are InOutSine.
struct Rig {
    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        Vec2 pivot{};
        float alpha = 1;
    };
    struct Slot {
        size_t bone = 0;
        std::string picture;
        Vec2 size{};
        /// From the picture's centre to the set-up pose.
        Affine placement;
        Color color;
    };
    struct Track {
        size_t bone = 0;
        AnimationClip::Track motion;
    };
    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
    };
    struct BonePose {
        /// From the set-up pose to this one.
        Affine placement;
        float alpha = 1;
    };

    /// Cached. A rig that cannot be read is a logged error, once, and has no bones, slots or clips.
    [[nodiscard]] static std::shared_ptr<const Rig> Load(const std::string& path);
    /// None when the text is not a rig; `reason` then says why.
    [[nodiscard]] static std::optional<Rig> Parse(std::string_view text, std::string& reason);

    /// Null when there is none of that name.
    [[nodiscard]] const Clip* FindClip(std::string_view name) const;
    /// Every bone at a moment of `clip`, or in the set-up pose when that is null.
    [[nodiscard]] std::vector<BonePose> PoseAt(const Clip* clip, float time) const;

    std::vector<std::string> skins;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Clip> clips;
};

}  // namespace engine
