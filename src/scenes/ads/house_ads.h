#pragma once

/// What the local ads and consent services show.

#include "platform/ads/house_ad_view.h"
#include "scenes/prelude.h"

namespace scenes {

/// Tips about the game, and the look of every ad format and of the ad inspector.
[[nodiscard]] platform::HouseAdCatalog HouseAds();
[[nodiscard]] Template ConsentForm();

}  // namespace scenes
