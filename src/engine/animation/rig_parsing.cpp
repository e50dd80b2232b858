/*
 * Turns a rig's JSON text into a checked Rig in two stages. FromJson fills plain records laid out
 * like the text, then RigBuilder turns names into indices and enum values, and number lists into
 * vectors. A fault does not stop the building: the helpers return a fallback value, Require keeps
 * the first fault, and Build drops the whole rig at the end if there was one.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/rig.h"
#include "engine/storage/json_record.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;
using Numbers = std::vector<float>;

// Named compares these spellings exactly, case included. A new property needs an entry here before
// a rig can use it.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"X", Property::X},         {"Y", Property::Y},           {"Rotation", Property::Rotation},
    {"Scale", Property::Scale}, {"ScaleX", Property::ScaleX}, {"ScaleY", Property::ScaleY},
    {"Alpha", Property::Alpha}};

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InQuart", Ease::InQuart}, {"InOutSine", Ease::InOutSine},
    {"OutCubic", Ease::OutCubic},   {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack}};

struct BoneRecord {
    std::string name;
    std::string parent;
    Numbers pivot{0, 0};
    float alpha = 1;

    void Describe(JsonFields& field) { field("name", name)("parent", parent)("pivot", pivot)("alpha", alpha); }
};

struct SlotRecord {
    std::string bone;
    std::string picture;
    Numbers at{0, 0};
    // Starts empty, unlike `at`, so a slot that gives no size fails the check in ToPair.
    Numbers size;
    float rotation = 0;
    bool flip = false;
    std::string color = "#ffffff";

    void Describe(JsonFields& field) {
        field("bone", bone)("picture", picture)("at", at)("size", size);
        field("rotation", rotation)("flip", flip)("color", color);
    }
};

struct TrackRecord {
    std::string bone;
    std::string property;
    std::vector<Numbers> keys;
    std::vector<std::string> eases;

    void Describe(JsonFields& field) { field("bone", bone)("property", property)("keys", keys)("eases", eases); }
};

struct ClipRecord {
    std::string name;
    // Zero fails the check in ToClip, so a clip has to give its length.
    float length = 0;
    std::vector<TrackRecord> tracks;

    void Describe(JsonFields& field) { field("name", name)("length", length)("tracks", tracks); }
};

struct RigRecord {
    std::vector<std::string> skins;
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::vector<ClipRecord> clips;

    void Describe(JsonFields& field) { field("skins", skins)("bones", bones)("slots", slots)("clips", clips); }
};

/// Resolves a record's names and checks its numbers, keeping the first fault it meets.
class RigBuilder {
public:
    // Serves one record for each builder, as rig_ is moved out and fault_ is not cleared. Bones go
    // first because slots and tracks look them up. On success `reason` becomes empty.
    std::optional<Rig> Build(const RigRecord& record, std::string& reason) {
        rig_.skins = record.skins;
        // Bones are added one at a time, so BoneIndex finds only those listed earlier. A bone that
        // names itself or a later one as parent is a fault, which gives Rig::PoseAt the order it
        // needs.
        for (const BoneRecord& bone : record.bones) rig_.bones.push_back(ToBone(bone));
        for (const SlotRecord& slot : record.slots) rig_.slots.push_back(ToSlot(slot));
        for (const ClipRecord& clip : record.clips) rig_.clips.push_back(ToClip(clip));
        reason = fault_;
        return fault_.empty() ? std::optional(std::move(rig_)) : std::nullopt;
    }

private:
    Rig::Bone ToBone(const BoneRecord& bone) {
        // No name means a root bone; looking it up would record a fault.
        const auto parent = bone.parent.empty() ? std::nullopt : std::optional(BoneIndex(bone.parent));
        return {bone.name, parent, ToPair(bone.pivot, bone.name), bone.alpha};
    }

    Rig::Slot ToSlot(const SlotRecord& slot) {
        const auto color = Color::Parse(slot.color);
        Require(color.has_value(), "bad colour", slot.color);
        // The fallbacks here only let the building go on, since the fault is already recorded. A
        // flip is a scale of -1 across the picture's width.
        return {BoneIndex(slot.bone), slot.picture, ToPair(slot.size, slot.picture),
                Affine::From(ToPair(slot.at, slot.picture), slot.rotation, {slot.flip ? -1 : 1, 1}),
                color.value_or(kWhite)};
    }

    Rig::Clip ToClip(const ClipRecord& record) {
        // Skeleton::OnAnimate divides by the length when a clip loops, so zero must not get
        // through.
        Require(record.length > 0, "no length for clip", record.name);
        Rig::Clip clip{record.name, record.length};
        for (const TrackRecord& track : record.tracks) clip.tracks.push_back({BoneIndex(track.bone), ToMotion(track)});
        return clip;
    }

    AnimationClip::Track ToMotion(const TrackRecord& track) {
        AnimationClip::Track motion{.property = Named(kProperties, track.property)};
        auto& keys = motion.keys;
        for (const Numbers& numbers : track.keys) {
            const Vec2 pair = ToPair(numbers, track.bone);
            AnimationClip::Key key{.time = pair.x, .value = pair.y};
            // An ease belongs to the step that leads to a key, so the first key takes none;
            // skipping it also keeps the index from going below zero. With four keys and two
            // eases, the later keys take eases 0, 1 and 1.
            if (!keys.empty() && !track.eases.empty()) {
                key.ease = Named(kEases, track.eases[std::min(keys.size(), track.eases.size()) - 1]);
            }
            keys.push_back(key);
        }
        // ValueAt searches by time and relies on this order. Equal times pass, and make the value
        // jump.
        Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &AnimationClip::Key::time),
                "keys missing or out of order for", track.bone);
        return motion;
    }

    // An unknown name gives an index one past the last bone. It is only stored, never followed,
    // because the recorded fault discards the rig. Of bones with the same name, the first is
    // found.
    size_t BoneIndex(const std::string& name) {
        const auto found = std::ranges::find(rig_.bones, name, &Rig::Bone::name);
        Require(found != rig_.bones.end(), "unknown bone", name);
        return static_cast<size_t>(found - rig_.bones.begin());
    }

    Vec2 ToPair(const Numbers& numbers, std::string_view owner) {
        Require(numbers.size() == 2, "two numbers expected for", owner);
        // Checked again because Require returns even after a fault, and a short list must not be
        // indexed.
        return numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : Vec2(0);
    }

    template <class T, size_t Count>
    T Named(const std::pair<std::string_view, T> (&table)[Count], std::string_view name) {
        for (const auto& [entry, value] : table) {
            if (entry == name) return value;
        }
        Require(false, "unknown name", name);
        return {};
    }

    // Later faults are ignored, so `reason` names the first one met, going through bones, then
    // slots, then clips, as in: unknown bone "tail".
    void Require(bool holds, std::string_view fault, std::string_view subject) {
        if (!holds && fault_.empty()) fault_ = fmt::format("{} \"{}\"", fault, subject);
    }

    Rig rig_;
    std::string fault_;
};

}  // namespace

std::optional<Rig> Rig::Parse(std::string_view text, std::string& reason) {
    // Text that does not fit the records ends here, with the reason left by FromJson.
    const auto record = FromJson<RigRecord>(text, &reason);
    return record ? RigBuilder().Build(*record, reason) : std::nullopt;
}

}  // namespace engine
