/*
 * Drives the running game from any screen to a wanted one by tapping buttons, and judges the
 * game's state on the way. Both returns share one loop, Steer: until the goal's test holds, it
 * taps the best button on offer or else follows the tutorial, runs a few frames and checks the
 * invariants. The goal tests and the checks read the game's singletons, so Open has to bring the
 * game scene up first. A broken rule or a missed deadline ends the job through an exception, which
 * the destructor can turn into a printed log and a picture.
 */
#include "soak/session.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "game/board/item.h"
#include "game/popups/ui_popup_base.h"
#include "game/screens/ui_loading.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/win_chain.h"

namespace soak {
namespace {

using GameState = game::Manager::GameState;

/// Seconds in which a player must be able to get anywhere.
constexpr double kPatience = 120;
// Gives the game a few frames to react to a tap before the screen is read again.
constexpr int kFramesBetweenLooks = 4;

/// The buttons that close a popup, an ad or a form, by name, those that give nothing up first.
const std::vector<std::string_view> kWaysOut{"Close", "Collapse", "Accept", "GotIt", "Claim", "Open", "Later", "Back"};

// The extra names go behind the common ones, and TapAny prefers earlier names. With both "Close"
// and "Play" on offer, "Close" is therefore tapped first.
std::vector<std::string_view> WaysOutAnd(std::initializer_list<std::string_view> more) {
    std::vector<std::string_view> ways = kWaysOut;
    ways.insert(ways.end(), more);
    return ways;
}

// IsActiveSelf tells only of the object itself, so an inactive object must end the descent here,
// or buttons below a hidden parent would be listed. The starting object is not tested.
void CollectButtons(const SceneObject& under, std::vector<SceneObject*>& buttons) {
    for (const auto& child : under.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto* button = child->Get<Button>(); button && button->AcceptsInput()) buttons.push_back(child.get());
        CollectButtons(*child, buttons);
    }
}

/// The lose popup has a button of that name too, which needs an ad.
bool NeedsAnAd(const SceneObject& button) {
    // Null for a button outside any popup, which then counts as needing no ad.
    const auto* popup = button.GetInParents<game::UIPopupBase>();
    return popup && popup->kind == game::PopupKind::Lose && button.Name() == "Continue";
}

// Every tile must answer a touch, not just one pair, so something that still covers part of the
// board keeps this false. An empty tile list would satisfy all_of, but then there is no pair
// either.
bool IsBoardPlayable() {
    const game::ControllerLevel& board = Session::Board();
    const auto canTap = [](const auto& tile) { return Session::CanTap(tile->Object()); };
    return Session::Game().State() == GameState::InGame && board.AcceptsInput() && Session::OpenPopups().empty() &&
           !support::Bot::Pairs(support::Bot::Look()).empty() && std::ranges::all_of(board.ItemList(), canTap);
}

bool IsHomeFree() {
    return Session::OpenPopups().empty() && Session::CanTap("PanelMainMenu/Play");
}

void CheckTiles(const game::ControllerLevel& board) {
    constexpr float kTolerance = 0.01f;
    // Tiles may be on their way during a turn or a shuffle, so their positions are compared only
    // when both are over. The grid itself must agree at all times.
    const bool isAtRest = board.EndTurn() && !board.OnShuffleItem();
    std::map<int, int> tilesByPicture;
    for (const auto& tile : board.ItemList()) {
        const rules::Cell cell = tile->Cell();
        Require(board.ItemAt(cell) == tile.Get() && board.Map().At(cell) == tile->ID,
                "the grid has lost the tile at {},{}", cell.x, cell.y);
        Require(!isAtRest || Distance(tile->Object().Position(), board.CentreOf(cell)) < kTolerance,
                "the tile of {},{} stands beside its cell", cell.x, cell.y);
        // A hammer's two targets leave one after the other.
        if (!tile->IsReserved()) ++tilesByPicture[tile->ID];
    }
    // The loop has shown that each listed tile has a cell to itself. Equal counts therefore mean
    // that the grid has no further tile without an item.
    Require(board.Map().Tiles().size() == board.ItemList().size(), "the grid holds a tile that has left");
    for (const auto& [picture, tiles] : tilesByPicture) {
        // Tiles leave in twos, so an odd number could not be cleared: three tiles of one picture
        // fail, two or four pass.
        Require(tiles % 2 == 0, "{} tiles show picture {}", tiles, picture);
    }
    // Null passes, as nothing need be picked or active. Otherwise the grid must hold this very
    // tile at its cell; another tile there is a failure too.
    for (const game::Item* tile : {board.StartItem(), board.ActivatedBombCardItem(), board.ActivatedHammerPropItem()}) {
        Require(!tile || board.ItemAt(tile->Cell()) == tile, "a tile that has left is picked or carries something");
    }
}

void CheckCounts(const game::PlayerData& player, const game::ControllerLevel& board) {
    for (int type = 0; type < game::kRewardTypeCount; ++type) {
        const int amount = player.Amount(static_cast<game::EnumRewType>(type));
        Require(amount >= 0, "the player has {} of reward type {}", amount, type);
    }
    for (const int count : {player.SpinToday(), player.UseBoosterCount(), player.CurrentType1TaskProgress(),
                            player.CurrentType2TaskProgress(), player.CurrentChestTaskProgress(), board.Score(),
                            board.DataScore(), Session::Game().RecoverCount()}) {
        Require(count >= 0, "a count is {}", count);
    }
}

}  // namespace

Session::~Session() {
    // The destructor also runs after a job that passed. An exception in flight is the sign of
    // failure. The base class is destroyed after this body, so the log and the last frame can
    // still be read here.
    if (!showsFailure || std::uncaught_exceptions() == 0) return;
    for (const auto& line : host.log) {
        if (line.level != LogLevel::Info) fmt::print(stderr, "log: {}\n", line.message);
    }
    if (IsRunning()) Screenshot("failure.png");
}

void Session::ComeBackAfterLevel(int best, std::function<void()> more) {
    // The hook stays set after it has run. The key it stores makes later runs return early, so
    // progress made since then is not overwritten with `best`.
    beforeScene = [best, more = std::move(more)] {
        if (Prefs::HasKey(game::PlayerData::prefKeyIsFirstSession)) return;
        Prefs::SetInt(game::PlayerData::prefKeyIsFirstSession, 1);
        Prefs::SetInt(game::PlayerData::prefKeyBestLevelFinishID, best);
        if (more) more();
    };
}

void Session::Open() {
    Launch();
    // Wanting to quit ends the wait as well, and is no failure here. The first frame is then left
    // out, and a caller that goes on to use the board must find out which of the two happened.
    Require(WaitUntil([this] { return IsInGame() || WantsToQuit(); }), "the loading screen does not end");
    if (!WantsToQuit()) Step();
}

bool Session::IsInGame() {
    return Scene::Name() == game::UILoading::kGameScene;
}

std::vector<game::PopupKind> Session::OpenPopups() {
    std::vector<game::PopupKind> open;
    for (const auto& popup : game::UIPopupController::Instance()->uiPopupBases) {
        if (popup->IsOpen()) open.push_back(popup->kind);
    }
    return open;
}

std::string Session::NameOf(game::PopupKind kind) {
    return game::UIPopupController::Instance()->GetPopup(kind)->Object().Name();
}

std::vector<SceneObject*> Session::LiveButtons() {
    std::vector<SceneObject*> buttons;
    CollectButtons(Scene::Root(), buttons);
    return buttons;
}

bool Session::TapAny(const std::vector<std::string_view>& names) {
    // The names form the outer loop, so their order decides and not the order of the buttons in
    // the scene. Returning straight after the tap matters too, because the tap may change the
    // scene from which this list was taken.
    const std::vector<SceneObject*> buttons = LiveButtons();
    for (const std::string_view name : names) {
        for (const SceneObject* button : buttons) {
            if (button->Name() != name || NeedsAnAd(*button) || !CanTap(*button)) continue;
            Tap(*button);
            return true;
        }
    }
    return false;
}

void Session::ReturnToBoard() {
    // "Play" lets this start from the home screen. The lose popup's "Continue" is passed over in
    // TapAny, which leaves "Next", "Restart" and "Play" to be tried there.
    Steer("a playable board", WaysOutAnd({"Continue", "Next", "Restart", "Play"}), IsBoardPlayable);
}

void Session::ReturnHome() {
    // "Home" precedes "Continue", so where both are on offer the level is left. "ButtonPause"
    // comes last because it opens a popup instead of closing one.
    Steer("the home screen", WaysOutAnd({"Home", "Continue", "ButtonPause"}), IsHomeFree);
}

// The goal is tested before the first tap, so nothing is touched when the game is already there.
// The deadline is looked at once a round, in the host's time.
void Session::Steer(std::string_view goal, const std::vector<std::string_view>& ways, bool (*arrived)()) {
    const double deadline = host.RealTime() + kPatience;
    while (!arrived()) {
        if (host.RealTime() > deadline) {
            // The message names the open popups first, then the buttons that could be tapped, to
            // show where the way ended.
            std::vector<std::string> seen;
            for (const game::PopupKind kind : OpenPopups()) seen.push_back(NameOf(kind));
            for (const SceneObject* button : LiveButtons()) {
                if (CanTap(*button)) seen.push_back(button->Name());
            }
            throw Failure(fmt::format("there is no way to {}; on screen: {}", goal, Join(seen, ", ")));
        }
        if (!TapAny(ways)) bot.FollowTutorial();
        Step(kFramesBetweenLooks);
        // Checking in each round also judges the states passed through on the way, not just the
        // one arrived at.
        CheckInvariants();
    }
}

void Session::CheckInvariants() {
    CheckTiles(Board());
    CheckCounts(Player(), Board());
    // With the level in play, a popup other than the tutorial's would mean that the game goes on
    // while the player cannot see or reach it.
    if (Game().State() == GameState::InGame && Game().IsInPlay()) {
        // A tutorial's dialog holds the board in a way of its own.
        for (const game::PopupKind kind : OpenPopups()) {
            Require(kind == game::PopupKind::Tutorial, "the level runs on behind {}", NameOf(kind));
        }
    }
}

void Session::RequireCleanLog() const {
    const std::vector<std::string> errors = Errors();
    Require(errors.empty(), "the log says: {}", Join(errors, " | "));
}

}  // namespace soak
