/*
 * Follows the popups after a win by polling which of a fixed table is open, noting each kind once
 * and tapping its button if it has one. The walk ends when no unseen popup is open and the win
 * popup's next button is ready. Leaving that popup is a separate step, to be taken after the walk.
 */
#include "support/win_chain.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "game/popups/ui_win_popup.h"
#include "support/ads.h"

namespace support {
namespace {

using game::PopupKind;

struct Link {
    PopupKind kind;
    /// The button that leads on; null for a popup that is only watched.
    const char* button;
};

// The popups may open in another order; the order here decides only when two are open at once.
constexpr std::array kChain{
    Link{PopupKind::NewThemes, "NewThemePopup/Later"},
    Link{PopupKind::NotifyInGame, nullptr},
    Link{PopupKind::ReceiveRew, "TaskRewardPopup/Claim"},
    Link{PopupKind::Rate, "RatePopup/Close"},
    Link{PopupKind::Win, nullptr},
    Link{PopupKind::ReceiveChestRew, "ChestRewardPopup/Claim"},
    Link{PopupKind::UnlockChallenge, "UnlockChallengePopup/Continue"},
};

const game::UIWinPopup& WinPopup() {
    return *game::UIPopupController::Instance()->GetPopup<game::UIWinPopup>(PopupKind::Win);
}

bool IsChainOver() {
    const game::UIWinPopup& popup = WinPopup();
    // An open popup is not enough: the button must also have reached its full scale and answer a
    // tap.
    return popup.IsOpen() && popup.nextBtn->Scale().x == 1 && Harness::CanTap(*popup.nextBtn);
}

}  // namespace

bool IsOpen(PopupKind kind) {
    return game::UIPopupController::Instance()->GetPopup(kind)->IsOpen();
}

bool AwaitPopup(Harness& harness, PopupKind kind) {
    return harness.WaitUntil([kind] { return IsOpen(kind); });
}

std::vector<PopupKind> WalkWinChain(Harness& harness) {
    std::vector<PopupKind> seen;
    const auto nextLink = [&seen] {
        return std::ranges::find_if(kChain, [&seen](const Link& link) {
            // Without the count, a popup that stays open, as Win does, would be found again on
            // every turn.
            return IsOpen(link.kind) && std::ranges::count(seen, link.kind) == 0;
        });
    };
    while (harness.WaitUntil([&] { return nextLink() != kChain.end() || IsChainOver(); })) {
        const auto* link = nextLink();
        // An unseen popup goes first, so the end of the table here means that the chain is over.
        if (link == kChain.end()) return seen;
        seen.push_back(link->kind);
        if (link->button && !harness.Tap(link->button)) break;
    }
    ADD_FAILURE() << "The popups after the win got stuck after " << seen.size() << " of them";
    return seen;
}

bool LeaveWinPopup(Harness& harness, WinExit exit) {
    if (!harness.Tap(exit == WinExit::Next ? "WinPopup/Next" : "WinPopup/Home")) return false;
    SitThroughInterstitial(harness);
    return harness.WaitUntil([] { return !WinPopup().canvasGroup->blocksPointer; });
}

}  // namespace support
