/*
 * Every event here goes through one Send, which drops it when the analytics controller cannot be
 * resolved. TrackLevelEvent and TrackAdOffer build their parameters first and then take the same
 * path.
 */
#include "game/tracking/screen_events.h"

#include <array>

#include <fmt/core.h>

#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"

namespace game {
namespace {

// In the order of the enumerations.
constexpr std::array kOfferPlacements{"level_failed_popup", "booster_rewarded", "crazy_challenge_popup",
                                      "lucky_draw_popup", "receive_chest_reward_popup"};
// Indexed by the step less Shown, so a new step needs its name at the matching place.
constexpr std::array kStepEvents{"admob_show_screen", "admob_enter_scene", "admob_proceed_to_watch",
                                 "admob_cancel_watch"};

template <class... Parameters>
void Send(std::string_view name, const Parameters&... parameters) {
    if (auto* analytics = sdk::Kernel::Resolve<sdk::FireBaseController>()) analytics->LogEvent(name, parameters...);
}

}  // namespace

void TrackEvent(std::string_view name) {
    Send(name);
}

void TrackEvent(std::string_view name, const std::string& parameter, int value) {
    Send(name, parameter, value);
}

void TrackEvent(std::string_view name, const std::string& parameter, const std::string& value) {
    Send(name, parameter, value);
}

void TrackLevelEvent(std::string_view name, int level) {
    TrackEvent(name, "level_name", LevelName(level));
}

std::string LevelName(int level) {
    // Three digits are the least, not the most: 42 gives "level_042" and 1234 gives "level_1234".
    return fmt::format("level_{:03}", level);
}

void TrackAdOffer(AdOffer offer, AdOfferStep step) {
    const int sequence = static_cast<int>(step);
    // Accepted is 8, so 8 - 6 = 2 picks "admob_proceed_to_watch", while flow_seq stays "8". A step
    // or offer without an entry makes at() throw.
    Send(kStepEvents.at(sequence - static_cast<int>(AdOfferStep::Shown)),
         sdk::LogParameters{{"flow_seq", std::to_string(sequence)},
                            {"ad_placement", kOfferPlacements.at(static_cast<std::size_t>(offer))}});
}

}  // namespace game
