/*
 * Waits for ads to become ready and dismisses them through their own buttons, by running the
 * harness until a condition holds or time runs out.
 */
#include "support/ads.h"

#include "platform/callback_thread.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/kernel.h"
#include "sdk/overlays/loading_transition.h"

namespace support {
namespace {

// The service is looked up anew at each poll, so the wait may begin before it exists. A missing or
// uninitialised service counts as not ready and is not queried.
bool AwaitService(Harness& harness, bool (sdk::AdsManager::*query)() const, double timeout = 30) {
    const auto isReady = [query] {
        const auto* ads = sdk::Kernel::Resolve<sdk::AdsManager>();
        return ads && ads->TrueInitialized() && (ads->*query)();
    };
    return harness.WaitUntil(isReady, timeout);
}

bool Dismiss(Harness& harness, std::string_view button) {
    if (!harness.Tap(button)) return false;
    // The tap's outcome reaches the main thread some frames later. Without these steps a caller
    // would look before the game has heard of it.
    harness.Step(platform::CallbackThread::kFramesToMainThread);
    return true;
}

}  // namespace

bool IsFullScreenAdOpen() {
    return Harness::Find("FullScreenAd") != nullptr;
}

bool IsCurtainUp() {
    const auto* curtain = sdk::LoadingTransition::Instance();
    return curtain && curtain->Object().IsActiveSelf();
}

bool AwaitRewardedAd(Harness& harness) {
    return AwaitService(harness, &sdk::AdsManager::IsVideoAdsReady);
}

bool AwaitInterstitial(Harness& harness) {
    return AwaitService(harness, &sdk::AdsManager::IsInterstitialAdsReady, 150);
}

bool AwaitBanner(Harness& harness) {
    return harness.WaitUntil([] { return Harness::Find("BannerAd") != nullptr; });
}

bool WatchAd(Harness& harness) {
    return Dismiss(harness, "FullScreenAd/Claim");
}

bool CloseAd(Harness& harness) {
    return Dismiss(harness, "FullScreenAd/Close");
}

void SitThroughInterstitial(Harness& harness) {
    if (!IsCurtainUp()) return;
    // The curtain can also come down without an ad, so either event ends this wait. Otherwise a
    // run without interstitials would sit here until the timeout.
    harness.WaitUntil([] { return IsFullScreenAdOpen() || !IsCurtainUp(); });
    if (IsFullScreenAdOpen()) CloseAd(harness);
    harness.WaitUntil([] { return !IsCurtainUp(); });
}

}  // namespace support
