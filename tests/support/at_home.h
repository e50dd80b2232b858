#pragma once

/// The fixture of tests that start from the home screen.

#include "support/playing.h"
#include "support/win_chain.h"

namespace support {

class AtHome : public Playing {
protected:
    using GameState = game::Manager::GameState;
    using PopupKind = game::PopupKind;

    /// Launches as a player who has won every level up to `best` and has had today's gift, and goes home.
    void ArriveHome(int best);
    /// The same without launching, for a test that starts the program in its own way.
    void PrepareReturningPlayer(int best);
    /// From a running level, through the pause popup.
    void GoHome();
    /// Waits until that screen shows with nothing dimming it. False when it does not.
    [[nodiscard]] bool Reaches(GameState state);
    /// Clears the running level, walks the popups that follow and takes a way out of the last.
    void WinAndLeave(WinExit exit);
    [[nodiscard]] static PopupKind Mark() { return game::UIPopupController::Instance()->showPopup; }
};

}  // namespace support
