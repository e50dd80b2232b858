#pragma once

/// Plays the game's music and effects by kind, and applies the player's two switches.

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "game/prelude.h"

namespace game {

NAMED_ENUM(TypeAudio, BG_Music, BG_Win, Eff_Correct, Eff_Wrong, Eff_Mars, Eff_Select, Eff_Button, Eff_Button_Rew,
           Eff_Lucky_Rotate, BG_Fail, Eff_Coin, Eff_Get_Rew, Eff_Bomb, Eff_UIStar_1, Eff_UIStar_2, Eff_UIStar_3,
           Eff_Star_Fly, Eff_Cat);

struct InputAudio {
    TypeAudio type = TypeAudio::BG_Music;
    AudioClip audioClip;
    /// The music switch rules the rows that loop, the sound switch the others.
    bool loop = false;
    float volume = 1;
};

struct AudioTableData {
    std::vector<InputAudio> listInputAudio;
};

class SoundManager final : public Component {
public:
    NAMED_MEMBER_ENUM(State, On, Off);

    [[nodiscard]] static SoundManager* Instance();
    [[nodiscard]] static bool IsBGMusic(TypeAudio type) { return type <= TypeAudio::BG_Win; }

    /// Music starts again and fades in. An effect that is still playing sounds once more, a little higher.
    void PlaySound(TypeAudio type);
    void StopSound(TypeAudio type);
    [[nodiscard]] bool IsPlaying(TypeAudio type) const;

    void PlayBgMusic();
    /// Fades the music out. Ignored while it is already on its way out.
    void StopBgMusic(float fadeTime);
    void StopBgMusicImmediately() { StopSound(TypeAudio::BG_Music); }
    Routine PlayBGWin();
    Routine StopBGWin();

    void SetSoundOn() { SetSound(State::On); }
    void SetSoundOff() { SetSound(State::Off); }
    void SetMusicOn() { SetMusic(State::On); }
    void SetMusicOff() { SetMusic(State::Off); }
    void SetSound(State state);
    void SetMusic(State state);

    /// Null for a kind that has no row in the table.
    [[nodiscard]] AudioSource* SourceOf(TypeAudio type) const;

    AudioTableData audioData;

private:
    void OnCreate() override;
    void BuildSources();
    void ApplySwitch(const InputAudio& row, State state);
    void PlayOnSpareSource(const AudioSource& busy);

    std::map<TypeAudio, Ref<AudioSource>> audioDict_;
    std::vector<Ref<AudioSource>> listFxSourcesFree_;
    State music_ = State::On;
    State sound_ = State::On;
    float startMusicVolumn_ = 1;
    bool isStopMusic_ = false;
};

/// Short for `SoundManager::Instance()->PlaySound`; silent in a scene without the manager.
void PlaySound(TypeAudio type);

}  // namespace game
