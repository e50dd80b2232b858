/*
 * Reports what an ad has earned to Firebase Analytics and to the attribution client, and adds it
 * to a lifetime total kept in Prefs. LogRevenue() does all three; either report can also be called
 * alone and then leaves the total as it is. Only the Firebase report depends on FirebaseReady(),
 * so until then the attribution report and the total still go ahead.
 */
#include "sdk/analytics/vorel_analytic_tracker.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "platform/services.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/vorel_tracking_helper.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

constexpr float kSmallestStoredChange = 0.0001f;
constexpr double kMicrosPerUnit = 1'000'000;

/// The attribution backend's published codes.
int MediationCode(AdsPlatform platform) {
    switch (platform) {
        case AdsPlatform::googleadmob:
            return 1;
        case AdsPlatform::ironsource:
            return 2;
        case AdsPlatform::applovinmax:
            return 3;
    }
    // A platform that no case covers gets 0.
    return 0;
}

}  // namespace

float VorelAnalyticTracker::vr_ltv_iaa() {
    return Prefs::GetFloat(EnumName(ParameterEnum::vr_ltv_iaa));
}

void VorelAnalyticTracker::SetVr_ltv_iaa(float value) {
    // A NaN or infinity must not be stored: later totals are built on the stored one and could not
    // recover. From a stored 0.5, a value of 0.50005 is dropped and 0.502 is kept. A drop skips
    // the user property as well.
    if (!std::isfinite(value) || std::abs(vr_ltv_iaa() - value) <= kSmallestStoredChange) return;
    // Without a controller the user property is skipped, but the value is still stored below.
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) {
        analytics->SetUserProperty(ParameterEnum::vr_ltv_iaa, FloatText(value));
    }
    Prefs::SetFloat(EnumName(ParameterEnum::vr_ltv_iaa), value);
}

void VorelAnalyticTracker::LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                                      const std::string& placement, const std::string& currencyCode) {
    LogFirebaseRevenue(platform, adapter, revenue, precision, EnumName(adType), fb_instance_id, placement,
                       currencyCode);
    LogAppsFlyerAdRevenue(platform, adapter, revenue, EnumName(adType), {}, placement, currencyCode);
    // Goes through the setter, so its checks apply to the sum: a total of 1.25 and a revenue of
    // 0.01 store 1.26.
    SetVr_ltv_iaa(vr_ltv_iaa() + static_cast<float>(revenue));
}

void VorelAnalyticTracker::LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                              const std::string& precision, const std::string& adType,
                                              const std::string& fb_instance_id, const std::string& placement,
                                              const std::string& currencyCode) {
    if (!FirebaseReady()) return;
    // A revenue of 0.0125 gives a "valuemicros" of 12500 and a "value" of 0.0125. The first is
    // worked out in double; the second is rounded to float, the precision of the lifetime total.
    const platform::AnalyticsParameters parameters{
        {"valuemicros", revenue * kMicrosPerUnit},
        {"value", double{static_cast<float>(revenue)}},
        {"currency", currencyCode},
        {"precision", precision},
        {"ad_format", adType},
        {"fb_instance_id", fb_instance_id},
        {"ad_placement", placement},
        {"ad_source", VorelTrackingHelper::GetNetworkName(adapter, platform)},
        {"ad_platform", EnumName(platform)},
    };
    platform::Analytics().LogEvent("paid_ad_impression", parameters);
    // AdMob gets just the first event. Firebase can record "ad_impression" by itself for a linked
    // AdMob app, and a second one would count the ad twice.
    if (platform != AdsPlatform::googleadmob) platform::Analytics().LogEvent("ad_impression", parameters);
}

void VorelAnalyticTracker::LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                                 const std::string& adType, const std::string& /*firebase_instance_id*/,
                                                 const std::string& placement, const std::string& currencyCode) {
    UIDebugLog::Log(
        fmt::format("zundo logAdRevenue adapter:{},platform:{},revenue{}", adapter, EnumName(platform), revenue));
    // The ad type fills both "ad_type" and "ad_unit", and the placement both "placement" and
    // "segment".
    platform::Attribution().LogAdRevenue(
        {VorelTrackingHelper::GetNetworkName(adapter, platform), MediationCode(platform), currencyCode, revenue},
        {{"af_quantity", "1"},
         {"ad_type", adType},
         {"ad_unit", adType},
         {"placement", placement},
         {"segment", placement}});
}

}  // namespace sdk
