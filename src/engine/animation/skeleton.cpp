/*
 * Draws a shared rig's slots and moves them by its clips. Play, Reset and OnAnimate replace pose_,
 * SetSkin replaces pictures_, and Draw joins the two through the rig's slots. clip_ points into
 * the rig, which rig_ keeps alive.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Returns one sprite for each slot, in the same order, because Draw uses one index for both. Only
// the first mark in a name is replaced.
std::vector<Sprite> LoadPictures(const Rig& rig, std::string_view skin) {
    constexpr std::string_view kSkinMark = "{skin}";
    std::vector<Sprite> pictures;
    for (const Rig::Slot& slot : rig.slots) {
        std::string picture = slot.picture;
        if (const size_t mark = picture.find(kSkinMark); mark != std::string::npos) {
            picture.replace(mark, kSkinMark.size(), skin);
        }
        pictures.push_back(Sprite::Load(picture));
    }
    return pictures;
}

}  // namespace

// Each of these members is built from earlier ones, so their order of declaration in the class
// matters.
Skeleton::Skeleton(std::string rigPath)
    : rigPath_(std::move(rigPath)),
      rig_(Rig::Load(rigPath_)),
      skin_(rig_->skins.empty() ? "" : rig_->skins.front()),
      pictures_(LoadPictures(*rig_, skin_)),
      pose_(rig_->PoseAt(nullptr, 0)) {}

float Skeleton::Play(std::string_view clip, Playback playback) {
    const Rig::Clip* found = rig_->FindClip(clip);
    // An unknown name leaves the current clip playing.
    if (!found) {
        Log::Error("The rig {} has no clip \"{}\"", rigPath_, clip);
        return 0;
    }
    clip_ = found;
    playback_ = playback;
    time_ = 0;
    // Posed at once, as OnAnimate skips a time that has not changed and would leave the old pose.
    pose_ = rig_->PoseAt(clip_, time_);
    return clip_->length;
}

void Skeleton::Reset() {
    clip_ = nullptr;
    pose_ = rig_->PoseAt(nullptr, 0);
}

void Skeleton::SetSkin(std::string_view skin) {
    if (std::ranges::find(rig_->skins, skin) == rig_->skins.end()) {
        Log::Error("The rig {} has no skin \"{}\"", rigPath_, skin);
        return;
    }
    skin_ = skin;
    pictures_ = LoadPictures(*rig_, skin_);
}

float Skeleton::ClipLength(std::string_view clip) const {
    const Rig::Clip* found = rig_->FindClip(clip);
    return found ? found->length : 0;
}

const std::string& Skeleton::CurrentClip() const {
    // Static, so that the returned reference outlives the call.
    static const std::string kNone;
    return clip_ ? clip_->name : kNone;
}

const std::string& Skeleton::Skin() const {
    return skin_;
}

void Skeleton::Draw(Painter& painter) const {
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const Rig::Slot& slot = rig_->slots[i];
        const Rig::BonePose& bone = pose_[slot.bone];
        const Color tint = color * slot.color * kWhite.WithAlpha(bone.alpha);
        if (tint.a <= 0) continue;
        // Applied from right to left: from the picture to the set-up pose, then on to the bone's
        // current pose.
        painter.DrawSprite(pictures_[i], Rect::Around({0, 0}, slot.size), tint, bone.placement * slot.placement);
    }
}

void Skeleton::OnAnimate() {
    if (!clip_) return;
    const float reached = time_ + speed * DeltaTimeOf(clock);
    // With length 2, reaching 5 gives 5 - 2 * 2 = 1. Rounding down also serves a negative speed:
    // -0.5 becomes 1.5, so the loop runs backwards.
    const float time = playback_ == Playback::Loop ? reached - clip_->length * std::floor(reached / clip_->length)
                                                   : std::clamp(reached, 0.f, clip_->length);
    // A frozen clip, or one held at its end, costs no new pose.
    if (time == time_) return;
    time_ = time;
    pose_ = rig_->PoseAt(clip_, time_);
}

}  // namespace engine
