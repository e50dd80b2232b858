#pragma once

#include "game/prelude.h"
#include "sdk/ads/ads_manager.h"

namespace game {

/// The ad service as this game runs it: a new player learns the rules before seeing an ad that was not asked for.
class GameAdsManager final : public sdk::AdsManager {
public:
    [[nodiscard]] const std::type_info& GetThisType() const override { return typeid(sdk::AdsManager); }

    /// A screen with room for the banner has opened.
    void OfferBanner();
    /// A screen without has. A request that is still pending must not bring the banner back over it.
    void WithdrawBanner();

    /// The levels that the player must have reached.
    int firstBannerLevel = 0;
    int firstInterstitialLevel = 0;

private:
    void OnStart() override;
    [[nodiscard]] bool CustomValid() const override;
};

}  // namespace game
