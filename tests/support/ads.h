#pragma once

/// Deals with ads as a player would. There are ads only in a run with the SDK's kernel, which the loading scene makes.

#include "support/harness.h"

namespace support {

// Settings patches.
inline constexpr const char* kNoAds = R"({"ads":{"fill":false}})";
/// Rewarded ads and the banner stay.
inline constexpr const char* kNoInterstitials = R"({"ads":{"failToLoad":{"interstitial":true}}})";

[[nodiscard]] bool IsFullScreenAdOpen();
[[nodiscard]] bool IsCurtainUp();

// Each is false when it does not come about in time.
bool AwaitRewardedAd(Harness& harness);
/// In the real game the first one loads two minutes after the launch, and this waits that long.
bool AwaitInterstitial(Harness& harness);
bool AwaitBanner(Harness& harness);

/// Waits for a rewarded ad to open, watches it to its end and claims the reward. The game has then heard of it.
bool WatchAd(Harness& harness);
/// Waits for a full-screen ad to open and closes it as soon as it can be closed, which for a rewarded one is too early.
bool CloseAd(Harness& harness);
/// When the curtain is up, waits for its interstitial and closes it. The bot and `LeaveWinPopup` do this by themselves.
void SitThroughInterstitial(Harness& harness);

}  // namespace support
