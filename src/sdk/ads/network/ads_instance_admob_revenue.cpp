// What the working network reports of paid impressions and of clicks.

#include <fmt/core.h>

#include "sdk/ads/ad_duration_tracker.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/ad_records.h"
#include "sdk/kernel/kernel.h"

namespace sdk {
namespace {

// Revenue arrives in millionths of the currency unit: 2500 micros become 0.0025.
constexpr double kMicrosPerUnit = 1e6;
constexpr const char* kBannerPlacement = "banner";

/// The placement of the latest request for a full-screen ad of that type. None for any other type.
std::optional<std::string> FullScreenPlacement(AdTypeLog type) {
    // Interstitials and app-open ads share one placement variable, so the later of their requests
    // decides the placement reported for both.
    switch (type) {
        case AdTypeLog::interstitial:
        case AdTypeLog::app_open:
            return *VorelAnalyticTracker::InterstitialLogName;
        case AdTypeLog::rewarded_video:
        case AdTypeLog::rewarded:
            return *VorelAnalyticTracker::RewardedLogPlacement;
        default:
            // No value, rather than an empty string, tells the callers that the type is not
            // full-screen. An empty placement still counts as full-screen.
            return std::nullopt;
    }
}

// Empty when no analytics controller is registered; the records are then still sent, without an
// id.
std::string InstallationId() {
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    return analytics ? analytics->FirebaseInstanceId() : std::string();
}

/// Without an exponent, and without zeros at its end.
std::string DecimalText(double revenue) {
    // 0.0025 gives "0.002500" and then "0.0025"; 3 gives "3.000000", then "3.", and the last step
    // drops the point. The fixed format puts a point in every finite number, so the zeros of 100
    // before it are not touched.
    std::string text = fmt::format("{:.6f}", revenue);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

void AdsInstanceAdmob::HandleAdPaidEvent(const platform::AdValue& adValue, AdTypeLog adType, const std::string& adapter,
                                         AdsPlatform platform) {
    const auto fullScreenPlacement = FullScreenPlacement(adType);
    // Only the `banner` type gets the banner placement here; a rectangle or collapsible banner
    // reports an empty one. Clicks differ: there, each type that is not full-screen counts as
    // "banner".
    const std::string placement = fullScreenPlacement.value_or(adType == AdTypeLog::banner ? kBannerPlacement : "");
    const double revenue = static_cast<double>(adValue.micros) / kMicrosPerUnit;
    if (logFail) LogAds(EnumName(adType) + " HandleAdPaidEvent event received ");
    VorelAnalyticTracker::LogRevenue(platform, adapter, revenue, EnumName(adValue.precision), adType, InstallationId(),
                                     placement, adValue.currencyCode);
    // The time on screen is taken at the moment of this report, not at the close of the ad.
    if (fullScreenPlacement && adDurationTracker_) {
        VorelLogAdDuration(EnumName(AdsPlatform::googleadmob), EnumName(adType), adapter, DecimalText(revenue),
                           adDurationTracker_->OnAdDismissedFullScreenContent())
            .Post();
    }
    RaisePaidAd();
}

void AdsInstanceAdmob::HandleAdClick(AdTypeLog clickType) {
    const auto fullScreenPlacement = FullScreenPlacement(clickType);
    VorelPaidAdClick record;
    record.ad_format = clickType;
    record.ad_placement = fullScreenPlacement.value_or(kBannerPlacement);
    record.fb_instance_id = InstallationId();
    record.Post();
    if (fullScreenPlacement) adDurationTracker_->OnUserClickedAd();
}

}  // namespace sdk
