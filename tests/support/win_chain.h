#pragma once

/// Walks the popups that follow a won level, by touch.

#include <vector>

#include "game/popups/ui_popup_controller.h"
#include "support/harness.h"

namespace support {

/// From its show until the start of its hide.
[[nodiscard]] bool IsOpen(game::PopupKind kind);
/// False when the popup does not open in time.
bool AwaitPopup(Harness& harness, game::PopupKind kind);

/// From the last pair until both buttons of the win popup can be tapped: puts a new theme off, takes each reward once
/// and declines to rate. Returns the popups that opened, in order; a chain that gets stuck fails the test.
std::vector<game::PopupKind> WalkWinChain(Harness& harness);

enum class WinExit { Next, Home };
/// Taps that button of the win popup and waits until the popup has led on. False when it does not.
bool LeaveWinPopup(Harness& harness, WinExit exit = WinExit::Next);

}  // namespace support
