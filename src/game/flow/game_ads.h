#pragma once

/// All that the game asks of the ad service. Without that service no ad is ever ready.

#include <functional>
#include <string>

#include "engine/core/lifetime.h"
#include "game/prelude.h"

namespace game::ads {

/// Asks for an interstitial. Game time stands still while one shows; the caller does not wait.
void ShowInterstitial(const std::string& placement);

/// Shows a rewarded ad when one is ready. `onRewarded` runs only if the player earns the reward while `owner` lasts.
void ShowRewarded(const std::string& placement, Owner owner, std::function<void()> onRewarded);
[[nodiscard]] bool IsRewardedReady();
/// From the moment `ShowRewarded` finds an ad ready until that ad has closed or failed and its reward is handed out.
[[nodiscard]] bool IsRewardedOpen();

void CheckShowBanner();
void DestroyBanner();
/// In pixels; 0 until a banner has loaded.
[[nodiscard]] float BannerHeight();
/// Calls `listener` whenever the banner shows or hides. The kernel must be ready.
void OnBannerShow(Owner owner, std::function<void()> listener);

}  // namespace game::ads
