/*
 * Creates the player data and the sound manager once; existing player data alone stops a second
 * build, so the two must be made together.
 */
#include "engine/scene/scene_object.h"
#include "game/data/player_data.h"
#include "game/sound/sound_manager.h"
#include "scenes/level_scene.h"

namespace scenes {
namespace {

using game::TypeAudio;

constexpr float kMusicVolume = 0.7f;

game::AudioTableData SoundTable() {
    game::AudioTableData table;
    for (const auto& member : DescribeEnum(TypeAudio{}).members) {
        const auto type = static_cast<TypeAudio>(member.value);
        // The enum member's name is the clip's path: `BG_Music` loads `Audio/BG_Music`, so
        // renaming a member means renaming its sound. Only that one loops, while the music volume
        // goes to whatever `IsBGMusic` accepts.
        table.listInputAudio.push_back({.type = type,
                                        .audioClip = AudioClip::Load("Audio/" + member.name),
                                        .loop = type == TypeAudio::BG_Music,
                                        .volume = game::SoundManager::IsBGMusic(type) ? kMusicVolume : 1});
    }
    return table;
}

}  // namespace

void BuildLastingObjects() {
    if (game::PlayerData::Instance()) return;
    SceneObject::Create("PlayerData").Add<game::PlayerData>();
    SceneObject::Create("SoundManager").Add<game::SoundManager>().audioData = SoundTable();
}

}  // namespace scenes
