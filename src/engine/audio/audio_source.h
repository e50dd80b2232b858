#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Names a sound. Cheap to copy. One that cannot be read is a logged error, and silent with length 0.
class AudioClip {
public:
    AudioClip() = default;
    /// "Audio/Eff_Coin" is assets/Audio/Eff_Coin.ogg. Decoding goes on in the background.
    [[nodiscard]] static AudioClip Load(std::string_view path);

    explicit operator bool() const { return data_ != nullptr; }
    [[nodiscard]] float Length() const;

    struct Data;

private:
    friend class AudioSource;
    std::shared_ptr<Data> data_;
};

/// Plays one clip at a time, in unscaled time. With no sound device it is silent and still keeps time.
class AudioSource final : public Component {
public:
    /// From the start.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

private:
    void OnLayout() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// Brings the device's voice in line with the fields.
    void Sound();

    bool playing_ = false;
    float position_ = 0;
    unsigned voice_ = 0;
    bool voiceStarted_ = false;
};

}  // namespace engine
