/*
 * Checks what the pause popup holds still and what its switches do to the sound, both at once and
 * after a new launch. Volumes are read from the music's source and from `host.sounds`, where the
 * newest sound comes last.
 */
#include "drawn_board.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

using Paused = DrawnBoard;

float MusicVolume() {
    return SoundManager::Instance()->SourceOf(TypeAudio::BG_Music)->volume;
}

TEST_F(Paused, TheClockStandsStillAndTheSwitchesAreKept) {
    StartLevel(4);
    bot.MatchPair();
    Tap("ButtonPause");
    const float time = Countdown().TimeCounter();
    Tap("PausePopup/SoundToggle");
    Tap("PausePopup/VibrationToggle");
    EXPECT_EQ(Countdown().TimeCounter(), time);
    Tap("PausePopup/Continue");
    // The last sound was played with the switch off, so it has no volume.
    EXPECT_EQ(host.sounds.back().volume, 0);
    Wait(1);
    EXPECT_LT(Countdown().TimeCounter(), time);

    LaunchGame();
    Tap("ButtonPause");
    EXPECT_TRUE(Find("MusicToggle/On"));
    EXPECT_TRUE(Find("SoundToggle/Off"));
    EXPECT_TRUE(Find("VibrationToggle/Off"));
}

TEST_F(Paused, SwitchingTheMusicOffStopsItsFadeIn) {
    StartLevel(4);
    Tap("ButtonPause");
    Tap("PausePopup/MusicToggle");
    // Long enough for a fade-in that was still running to raise the volume again.
    Wait(3);
    EXPECT_EQ(MusicVolume(), 0);
    Tap("PausePopup/MusicToggle");
    EXPECT_GT(MusicVolume(), 0.5f);
}

TEST_F(Paused, AnEffectOverlapsItselfOnTenSpareSourcesAtAHigherPitch) {
    StartLevel(4);
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 12; ++i) PlaySound(TypeAudio::Eff_Coin);
        // One source of its own and ten spare ones carry 11 of the 12 calls, and the last is
        // dropped. The wait frees them, so the second round brings the count to 22.
        EXPECT_EQ(CountPlayed("Eff_Coin"), 11 * round);
        EXPECT_GE(host.sounds.back().pitch, 1.1f);
        Wait(3);
    }
}

}  // namespace
}  // namespace game
