/*
 * Forwards the game's ad requests to the ad service, which is looked up afresh for each call that
 * needs it. When the lookup gives null, requests do nothing and the two queries answer false, so
 * callers need no check of their own.
 */
#include "game/flow/game_ads.h"

#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/kernel.h"

namespace game::ads {
namespace {

sdk::AdsManager* Service() {
    return sdk::Kernel::Resolve<sdk::AdsManager>();
}

}  // namespace

void ShowInterstitial(const std::string& placement) {
    if (auto* service = Service()) service->ShowInterstitial(placement);
}

void ShowRewarded(const std::string& placement, Owner owner, std::function<void()> onRewarded) {
    auto reward = [owner = std::move(owner), onRewarded = std::move(onRewarded)] {
        // The owner is tested when the reward arrives rather than when the ad is requested,
        // because it may be gone by then.
        if (owner.IsAlive()) onRewarded();
    };
    if (auto* service = Service()) service->ShowVideoAds(std::move(reward), placement);
}

bool IsRewardedReady() {
    const auto* service = Service();
    return service && service->IsVideoAdsReady();
}

bool IsRewardedOpen() {
    const auto* service = Service();
    return service && service->IsVideoUnderway();
}

void CheckShowBanner() {
    if (auto* service = Service()) service->CheckShowBanner();
}

void DestroyBanner() {
    if (auto* service = Service()) service->DestroyBanner();
}

float BannerHeight() {
    return *sdk::AdsManager::BannerHeight;
}

void OnBannerShow(Owner owner, std::function<void()> listener) {
    if (auto* service = Service()) {
        // The flag that comes with the signal is dropped, so a listener that must tell showing
        // from hiding has to ask for itself.
        service->onBannerShow.Action.Connect(std::move(owner), [listener = std::move(listener)](bool) { listener(); });
    }
}

}  // namespace game::ads
