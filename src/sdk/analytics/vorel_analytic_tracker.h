#pragma once

#include <string>

#include "engine/core/static.h"
#include "sdk/analytics/vocabulary.h"

namespace sdk {

/// The SDK's shared analytics state, and its report of what an ad has earned.
class VorelAnalyticTracker {
public:
    /// The analytics client has started, so records are sent instead of queued.
    [[nodiscard]] static bool FirebaseReady() { return *firebaseReady_; }
    static void SetFirebaseReady(bool ready) { *firebaseReady_ = ready; }

    /// What ads have earned over the install's life.
    [[nodiscard]] static float vr_ltv_iaa();
    /// Also sets the user property. A change of 0.0001 or less is dropped.
    static void SetVr_ltv_iaa(float value);

    /// Reports to analytics and to attribution, and adds to the lifetime value.
    static void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                           const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                           const std::string& placement, const std::string& currencyCode = "USD");
    /// Lost while the analytics client is not ready.
    static void LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                   const std::string& precision, const std::string& adType,
                                   const std::string& fb_instance_id, const std::string& placement,
                                   const std::string& currencyCode = "USD");
    static void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& adType, const std::string& firebase_instance_id,
                                      const std::string& placement, const std::string& currencyCode = "USD");

    /// The placements of the current rewarded and interstitial request.
    static inline Static<std::string> RewardedLogPlacement;
    static inline Static<std::string> InterstitialLogName;

private:
    static inline Static<bool> firebaseReady_;
};

}  // namespace sdk
