#pragma once

/// The fixture of tests that need a particular board.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/board/item.h"
#include "game/flow/controller_time.h"
#include "game/screens/controller_ui_game_play.h"
#include "support/playing.h"

namespace game {

class DrawnBoard : public support::Playing {
protected:
    using Rows = std::vector<std::string>;

    /// A timed level without a tutorial, shifting or special tiles.
    static constexpr int kPlainLevel = 26;

    /// Puts a board into the running level. A letter is a tile, "#" a brick and "." an empty cell. `specials` says
    /// where the first bomb card and hammer prop are, as a saved level does. New pictures need no more `pictures`
    /// than the running level has.
    void Deal(const Rows& rows, const LevelDataNew& level = {}, CurrentLevelData specials = {}, int pictures = 26);
    /// The board as it stands on screen, in the same notation.
    [[nodiscard]] static Rows Drawing();

    void Match(rules::Cell first, rules::Cell second);
    /// Taps at once, whether or not anything takes the touch.
    void Touch(std::string_view path) { Tap(*Find(path)); }
    void ExpectTilesOnTheirCells();

    [[nodiscard]] static ControllerUIGamePlay& Bar() { return *ControllerUIGamePlay::Instance(); }
    [[nodiscard]] static ControllerTime& Countdown() { return *ControllerTime::Instance(); }
    [[nodiscard]] static bool IsOpen(std::string_view popup);
};

}  // namespace game
