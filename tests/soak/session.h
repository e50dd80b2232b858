#pragma once

/// The whole program on the headless host, with what every long check needs to drive and judge it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_record.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"
#include "soak/jobs.h"
#include "support/bot.h"

namespace soak {

using namespace engine;

class Session : public support::Harness {
public:
    explicit Session(std::uint64_t seed) { host.seed = seed; }
    ~Session() override;

    /// Has the next launch start as a player who has won every level up to `best`; `more` stores whatever else.
    void ComeBackAfterLevel(int best, std::function<void()> more = {});
    /// Launches through the loading screen, and so with the SDK and the ads, and runs the game's first frame, unless
    /// the program gives up before it.
    void Open();

    /// Taps a button of the first of these names that is on offer now.
    bool TapAny(const std::vector<std::string_view>& names);
    /// Closes whatever is open and leaves any other screen, until the board has a pair to take and every tile can be
    /// touched. Fails the job when that does not come about.
    void ReturnToBoard();
    /// The same until the home screen is free.
    void ReturnHome();

    /// Fails the job unless the tiles are in pairs and on their cells, and no count is negative.
    static void CheckInvariants();
    void RequireCleanLog() const;

    [[nodiscard]] static bool IsInGame();
    [[nodiscard]] static std::vector<game::PopupKind> OpenPopups();
    [[nodiscard]] static std::string NameOf(game::PopupKind kind);
    /// Those that would answer a touch, though something may lie over them.
    [[nodiscard]] static std::vector<SceneObject*> LiveButtons();

    [[nodiscard]] static game::Manager& Game() { return *game::Manager::Instance(); }
    [[nodiscard]] static game::ControllerLevel& Board() { return *game::ControllerLevel::Instance(); }
    [[nodiscard]] static game::PlayerData& Player() { return *game::PlayerData::Instance(); }

    support::Bot bot{*this};
    /// When the job fails, prints the log's warnings and errors and saves the last frame as failure.png.
    bool showsFailure = false;

private:
    /// Taps, again and again, the best of `ways` that is on offer.
    void Steer(std::string_view goal, const std::vector<std::string_view>& ways, bool (*arrived)());
};

/// One of the built-in tables, without a running application.
template <class Table>
[[nodiscard]] Table ReadTable(std::string_view name) {
    const auto table = FromJson<Table>(ReadFile(fmt::format("{}/{}", Resources::FindFolder(), name)).value_or(""));
    Require(table.has_value(), "cannot read {}", name);
    return *table;
}

}  // namespace soak
