/*
 * Puts the game at a wanted level by having saved values written through the `beforeScene` hook,
 * so the hook has to be set before the launch that is to find them.
 */
#include "support/playing.h"

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/screens/ui_loading.h"

namespace support {

void Playing::LaunchGame() {
    Launch(game::UILoading::kGameScene);
    Step();
}

void Playing::LaunchThroughLoading() {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == game::UILoading::kGameScene; }));
    Step();
}

void Playing::ComeBackAfterLevel(int best) {
    // Wraps the earlier hook, so preparations add up; `done` keeps a later call from writing over
    // the game's own progress.
    beforeScene = [best, earlier = beforeScene, done = false]() mutable {
        if (earlier) earlier();
        if (std::exchange(done, true)) return;
        Prefs::SetInt(game::PlayerData::prefKeyIsFirstSession, 1);
        Prefs::SetInt("prefKeyBestLevelFinishID", best);
    };
}

void Playing::StartLevel(int level) {
    if (IsRunning()) {
        Game().StartLevel(level);
        Step();
    } else {
        // Level 20 stores 19 as the best one.
        ComeBackAfterLevel(level - 1);
        LaunchGame();
    }
}

void Playing::StartChallengeLevel(int record) {
    if (!IsRunning()) StartLevel(20);
    Game().StartLevelChallenge(record);
    Step();
}

}  // namespace support
