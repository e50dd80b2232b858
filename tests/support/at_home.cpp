/*
 * Gets a test to the home screen by launching with stored progress and leaving the running level
 * through the pause popup.
 */
#include "support/at_home.h"

#include "engine/storage/prefs.h"
#include "support/ads.h"

namespace support {

void AtHome::PrepareReturningPlayer(int best) {
    ComeBackAfterLevel(best);
    // Wraps the hook that ComeBackAfterLevel has just set, so that call must come first. The time
    // is read when the hook runs, and so matches the clock at launch.
    beforeScene = [this, earlier = beforeScene] {
        earlier();
        Prefs::SetString("LastRewardTime", host.localTime.ToIso());
    };
}

void AtHome::ArriveHome(int best) {
    PrepareReturningPlayer(best);
    LaunchGame();
    GoHome();
}

void AtHome::GoHome() {
    ASSERT_TRUE(bot.WaitForTurn());
    ASSERT_TRUE(Tap("ButtonPause"));
    ASSERT_TRUE(Tap("PausePopup/Home"));
    SitThroughInterstitial(*this);
    ASSERT_TRUE(Reaches(GameState::Home));
}

bool AtHome::Reaches(GameState state) {
    return WaitUntil([state] {
        return Game().State() == state && !game::UIPopupController::Instance()->panelPopup->IsActiveSelf();
    });
}

void AtHome::WinAndLeave(WinExit exit) {
    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);
    ASSERT_TRUE(LeaveWinPopup(*this, exit));
}

}  // namespace support
