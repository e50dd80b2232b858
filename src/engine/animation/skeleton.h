#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/time/time.h"

namespace engine {

enum class Playback { Once, Loop };

/// Shows a rig (bones, slots, skins and named clips, see rig.h) and plays its clips. It is drawn around
/// the object's origin in the rig's units; scale the object to fit. An unknown rig, skin or clip is a logged error.
class Skeleton final : public Visual {
public:
    /// `rigPath` is a resource such as "Graphics/Rigs/cat".
    explicit Skeleton(std::string rigPath);

    /// Starts a clip from its first frame and returns its length in seconds. One played once holds its last frame.
    float Play(std::string_view clip, Playback playback = Playback::Once);
    /// Drops the clip and returns to the set-up pose.
    void Reset();
    void SetSkin(std::string_view skin);

    /// 0 for an unknown clip.
    [[nodiscard]] float ClipLength(std::string_view clip) const;
    /// The clip that is playing or holding its last frame; empty in the set-up pose.
    [[nodiscard]] const std::string& CurrentClip() const;
    [[nodiscard]] const std::string& Skin() const;

    void Draw(Painter& painter) const override;

    /// 0 freezes the clip.
    float speed = 1;
    Clock clock = Clock::Game;

private:
    void OnAnimate() override;

    std::string rigPath_;
    std::shared_ptr<const Rig> rig_;
    std::string skin_;
    /// One for each slot of the rig, in the current skin.
    std::vector<Sprite> pictures_;
    std::vector<Rig::BonePose> pose_;
    const Rig::Clip* clip_ = nullptr;
    Playback playback_ = Playback::Once;
    float time_ = 0;
};

}  // namespace engine
