/*
 * Loads rigs, one for each path, and works out where a clip puts their bones. PoseAt first gathers
 * the tracks' values into one BoneMotion for each bone, then goes through the bones in order and
 * places each on top of its parent's finished pose.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

Static<std::map<std::string, std::shared_ptr<const Rig>>> loadedRigs;

/// What a clip does to one bone, apart from its parent.
struct BoneMotion {
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
    // Empty when no track sets it, which differs from a track that sets 0; PoseAt then takes the
    // bone's own alpha.
    std::optional<float> alpha;

    void Set(AnimationClip::Property property, float value) {
        using enum AnimationClip::Property;
        if (property == X) offset.x = value;
        if (property == Y) offset.y = value;
        if (property == Rotation) rotation = value;
        if (property == Scale || property == ScaleX) scale.x = value;
        if (property == Scale || property == ScaleY) scale.y = value;
        if (property == Alpha) alpha = Clamp01(value);
    }
};

Rig Read(const std::string& path) {
    const auto text = Resources::LoadText(path);
    if (!text) return {};
    std::string reason;
    auto rig = Rig::Parse(*text, reason);
    if (!rig) Log::Error("{} is not a rig: {}", path, reason);
    return std::move(rig).value_or(Rig());
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const std::string& path) {
    // A failed read is stored as an empty rig, so it is not tried again and callers get a non-null
    // pointer.
    auto& rig = (*loadedRigs)[path];
    if (!rig) rig = std::make_shared<const Rig>(Read(path));
    return rig;
}

const Rig::Clip* Rig::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::vector<Rig::BonePose> Rig::PoseAt(const Clip* clip, float time) const {
    std::vector<BoneMotion> motions(bones.size());
    if (clip) {
        // When two tracks set the same property of a bone, the later one wins.
        for (const auto& [bone, motion] : clip->tracks) motions[bone].Set(motion.property, motion.ValueAt(time));
    }

    std::vector<BonePose> pose(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const BoneMotion& motion = motions[i];
        // Needs the parent at a lower index; a later one would still have its default pose here.
        const BonePose parent = bone.parent ? pose[*bone.parent] : BonePose();
        // Moves the pivot to the origin, scales and turns there, then moves back with the offset.
        // With pivot (10, 0), scale 2 and no offset, the point (12, 0) becomes (2, 0), (4, 0) and
        // finally (14, 0).
        const Affine aroundPivot =
            Affine::From(bone.pivot + motion.offset, motion.rotation, motion.scale) * Affine{.origin = -bone.pivot};
        pose[i] = {parent.placement * aroundPivot, parent.alpha * motion.alpha.value_or(bone.alpha)};
    }
    return pose;
}

}  // namespace engine
