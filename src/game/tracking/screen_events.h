#pragma once

/// The analytics events that the screens send themselves. Without a kernel they send nothing.

#include <string>
#include <string_view>

namespace game {

void TrackEvent(std::string_view name);
void TrackEvent(std::string_view name, const std::string& parameter, int value);
void TrackEvent(std::string_view name, const std::string& parameter, const std::string& value);
/// With "level_name": level 7 is "level_007".
void TrackLevelEvent(std::string_view name, int level);
[[nodiscard]] std::string LevelName(int level);

/// The steps of a rewarded offer, numbered as their "flow_seq".
enum class AdOfferStep {
    /// Its badge or popup has become visible.
    Shown = 6,
    Entered = 7,
    Accepted = 8,
    Declined = 9,
};

/// The screens that offer a rewarded ad.
enum class AdOffer { LevelFailed, Booster, CrazyChallenge, LuckyDraw, ChestReward };

void TrackAdOffer(AdOffer offer, AdOfferStep step);

}  // namespace game
