/*
 * Holds what the ad networks share: links to the ad service's event holders, the swap between
 * banner and medium rectangle, and the stopping of game time around an ad. SetupAction stores the
 * holders as plain pointers, and the Raise methods pass events on through them, doing nothing
 * while they are null.
 */
#include "sdk/ads/ads_instance.h"

#include "engine/time/time.h"
#include "sdk/ads/ad_duration_tracker.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {

std::string AdsInstance::GetLast(std::string_view source, std::size_t tailLength) {
    // A ten-character id yields its last six characters with the default length, and one of
    // exactly six comes back whole.
    return source.size() < tailLength ? std::string() : std::string(source.substr(source.size() - tailLength));
}

void AdsInstance::SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                              BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                              BaseAction<>* onPaidAd) {
    index_ = index;
    initializedEvent_ = &onInitialized;
    videoLoaded_ = &onVideoAdsLoaded;
    videoRewarded_ = &onVideoAdsRewarded;
    onBannerShow_ = &bannerShowed;
    onPaidAd_ = onPaidAd;
    adDurationTracker_ = &AdDurationTracker::Instance();
    showBanner = bannerShow;
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
    // Checked before anything is hidden, so the banner stays up when the rectangle is not ready to
    // replace it.
    if (toNative == isNative_ || (toNative && !IsNativeReady())) return false;
    isNative_ = toNative;
    if (toNative) {
        HideBanner();
        ShowNativeBanner();
    } else {
        HideNativeBanner();
        ShowBanner();
    }
    return true;
}

bool AdsInstance::LoadNative() const {
    return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads, true);
}

bool AdsInstance::LoadMrec() const {
    return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_mrec_ads, true);
}

bool AdsInstance::LoadCollapsible() const {
    return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_collapsible_ads);
}

void AdsInstance::CheckInitialized() {
    // Initialization and consent may settle in either order, so both are tested on each call.
    if (Initialized() && ConsentReady() && initializedEvent_) initializedEvent_->Action(index_);
}

void AdsInstance::OnAdsShowed() {
    Time::SetScale(0);
}

void AdsInstance::OnAdsClosed() {
    // Sets a fixed scale instead of undoing a step, so a second close for the same ad changes
    // nothing here. A scale other than 1 from before the ad is not restored.
    Time::SetScale(1);
    if (auto* service = Kernel::Resolve<AdsManager>()) service->StartCallbackInter();
}

void AdsInstance::ResetTimeShowOnFocusInter() {
    if (auto* service = Kernel::Resolve<AdsManager>()) service->ResetTimeShowOnFocusInter();
}

void AdsInstance::RaiseVideoLoaded(bool loaded) const {
    if (videoLoaded_) videoLoaded_->Action(loaded);
}

void AdsInstance::RaiseVideoRewarded() const {
    if (videoRewarded_) videoRewarded_->Action();
}

void AdsInstance::RaiseBannerShow(bool shown) const {
    if (onBannerShow_) onBannerShow_->Action(shown);
}

void AdsInstance::RaisePaidAd() const {
    if (onPaidAd_) onPaidAd_->Action();
}

}  // namespace sdk
