#pragma once

/// The fixture of tests about what the player is given: tasks, chests, gifts and spins.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/popups/ui_popup_base.h"
#include "support/at_home.h"

namespace support {

class Rewarding : public AtHome {
protected:
    /// The coins and the four boosters, by `EnumRewType`.
    using Wallet = std::array<int, game::kRewardTypeCount>;

    [[nodiscard]] static Wallet Owned();
    /// What the player would own after getting `rewards`.
    [[nodiscard]] static Wallet OwnedPlus(const std::vector<game::RewardData>& rewards);
    template <class T>
    [[nodiscard]] static T& Popup(game::PopupKind kind) {
        return *game::UIPopupController::Instance()->GetPopup<T>(kind);
    }

    /// Has the next launch find these numbers in the store.
    void Remember(std::map<std::string, int> values);
    /// Stores a claim of the daily gift.
    static void ClaimedGift(int day, double hoursAgo);
    /// Presses the buttons in turn, in one frame, again on every frame until the first one no longer answers.
    void Hammer(const std::vector<std::string>& buttons);
    /// Judged by where the wheel's pictures stand on screen.
    [[nodiscard]] static game::RewardData PrizeUnderPointer();
};

}  // namespace support
