/*
 * Gives each row of the audio table a source of its own and plays a kind by looking its source up.
 * An effect asked for while its source is busy borrows a spare one and returns it after the clip's
 * length. The two switches are saved with the player's data and work through the volume, so a
 * muted source may still be playing. Volume tweens are bound to their source, which lets a later
 * call cancel them. One manager lives on across scenes, and a second one destroys itself.
 */
#include "game/sound/sound_manager.h"

#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/data/player_data.h"

namespace game {
namespace {

constexpr int kSpareSources = 10;
constexpr float kFadeInTime = 2;
constexpr float kLeastPitchRise = 0.1f;
constexpr float kMostPitchRise = 0.3f;
constexpr float kVolumeStepTime = 0.2f;

Static<Ref<SoundManager>> instance;

Tween FadeVolume(AudioSource& source, float to, float duration) {
    // Two fades on one source would fight over its volume, so the older one ends here. Targeting
    // the new one at the source is what lets `KillTweens` find it later.
    KillTweens(source);
    return TweenValue(source, source.volume, to, duration, [&source](float volume) { source.volume = volume; })
        .SetTarget(source);
}

Routine StepVolume(Ref<AudioSource> source, float step, int steps) {
    for (int i = 0; i < steps; ++i) {
        // The clamp makes steps past silence or full volume harmless.
        source->volume = Clamp01(source->volume + step);
        co_await Seconds(kVolumeStepTime);
    }
}

}  // namespace

void PlaySound(TypeAudio type) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(type);
}

SoundManager* SoundManager::Instance() {
    return instance->Get();
}

void SoundManager::OnCreate() {
    // A manager kept from an earlier scene stays in charge; the newcomer leaves before it builds
    // sources or touches the saved switches.
    if (*instance) {
        Object().Destroy();
        return;
    }
    *instance = this;
    Object().KeepAcrossScenes();
    BuildSources();
    // The sources must exist by now, because the switches look one up for each row.
    SetSound(PlayerData::GetSound() == 1 ? State::On : State::Off);
    SetMusic(PlayerData::GetMusic() == 1 ? State::On : State::Off);
}

void SoundManager::BuildSources() {
    for (const InputAudio& row : audioData.listInputAudio) {
        auto& source = Object().Add<AudioSource>();
        source.clip = row.audioClip;
        source.loop = row.loop;
        source.volume = IsBGMusic(row.type) ? 0 : row.volume;
        // The one level that music fades in to, whichever kind plays. With several music rows the
        // last one sets it.
        if (IsBGMusic(row.type)) startMusicVolumn_ = row.volume;
        audioDict_[row.type] = source;
    }
    for (int i = 0; i < kSpareSources; ++i) listFxSourcesFree_.emplace_back(Object().Add<AudioSource>());
}

AudioSource* SoundManager::SourceOf(TypeAudio type) const {
    const auto found = audioDict_.find(type);
    return found == audioDict_.end() ? nullptr : found->second.Get();
}

void SoundManager::SetSound(State state) {
    sound_ = state;
    PlayerData::SetSound(state == State::On ? 1 : 0);
    for (const InputAudio& row : audioData.listInputAudio) {
        if (!row.loop) ApplySwitch(row, state);
    }
}

void SoundManager::SetMusic(State state) {
    music_ = state;
    PlayerData::SetMusic(state == State::On ? 1 : 0);
    for (const InputAudio& row : audioData.listInputAudio) {
        if (row.loop) ApplySwitch(row, state);
    }
}

void SoundManager::ApplySwitch(const InputAudio& row, State state) {
    // Dereferenced without a test, which relies on `BuildSources` having made a source for each
    // row of this same table.
    AudioSource& source = *SourceOf(row.type);
    // A fade would undo the switch. Music that was on its way out goes at once.
    KillTweens(source);
    if (row.type == TypeAudio::BG_Music && isStopMusic_) source.Stop();
    source.volume = state == State::On ? row.volume : 0;
}

void SoundManager::PlaySound(TypeAudio type) {
    AudioSource* source = SourceOf(type);
    if (!source) return;
    if (IsBGMusic(type)) {
        KillTweens(*source);
        // Silent before it starts, so no moment of the old volume is heard ahead of the fade. With
        // the switch off it plays on unheard, and for a looping row `SetMusic` can raise it at
        // once.
        source->volume = 0;
        source->Play();
        if (music_ == State::On) FadeVolume(*source, startMusicVolumn_, kFadeInTime);
    } else if (source->IsPlaying()) {
        PlayOnSpareSource(*source);
    } else {
        source->Play();
    }
}

void SoundManager::PlayOnSpareSource(const AudioSource& busy) {
    // With all ten spares out, the repeat is dropped.
    if (listFxSourcesFree_.empty()) return;
    const Ref<AudioSource> spare = listFxSourcesFree_.front();
    // Off the list until the clip's length has passed, so that no other repeat can take this
    // source and cut it short.
    listFxSourcesFree_.erase(listFxSourcesFree_.begin());
    spare->clip = busy.clip;
    spare->volume = sound_ == State::On ? busy.volume : 0;
    // Between 1.1 and 1.3, which sets the repeat apart from the sound it overlaps.
    spare->pitch = 1 + Random::Range(kLeastPitchRise, kMostPitchRise);
    spare->Play();
    DelayedCall(this, busy.clip.Length(), [this, spare] {
        spare->pitch = 1;
        listFxSourcesFree_.push_back(spare);
    });
}

void SoundManager::StopSound(TypeAudio type) {
    if (IsPlaying(type)) SourceOf(type)->Stop();
}

bool SoundManager::IsPlaying(TypeAudio type) const {
    const AudioSource* source = SourceOf(type);
    return source && source->IsPlaying();
}

void SoundManager::PlayBgMusic() {
    StopSound(TypeAudio::BG_Music);
    // Starting the music cancels a running fade, whose completion would have cleared the flag.
    // Clearing it here lets the next `StopBgMusic` work.
    isStopMusic_ = false;
    PlaySound(TypeAudio::BG_Music);
}

void SoundManager::StopBgMusic(float fadeTime) {
    if (std::exchange(isStopMusic_, true) || !IsPlaying(TypeAudio::BG_Music)) return;
    // The stop waits for the fade to end, or the music would break off at once.
    FadeVolume(*SourceOf(TypeAudio::BG_Music), 0, fadeTime).OnComplete([this] {
        StopSound(TypeAudio::BG_Music);
        isStopMusic_ = false;
    });
}

Routine SoundManager::PlayBGWin() {
    constexpr float kFirstVolume = 0.25f;
    constexpr float kRise = 0.05f;
    constexpr int kSteps = 5;
    AudioSource* source = SourceOf(TypeAudio::BG_Win);
    if (!source || PlayerData::GetMusic() <= 0) co_return;
    source->loop = false;
    source->volume = kFirstVolume;
    source->Play();
    // Climbs from 0.25 in five steps of 0.05 to 0.5, in about a second.
    co_await StepVolume(source, kRise, kSteps);
}

Routine SoundManager::StopBGWin() {
    constexpr float kFall = 0.04f;
    constexpr int kSteps = 25;
    AudioSource* source = SourceOf(TypeAudio::BG_Win);
    if (!source) co_return;
    // 25 steps of 0.04 add up to 1, enough to silence a source at full volume. It takes about five
    // seconds however quiet the source was at the start.
    co_await StepVolume(source, -kFall, kSteps);
    source->Stop();
}

}  // namespace game
