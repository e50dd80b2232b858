/*
 * Fills the slots of the one current Services object, which the rest of the program shares. Remote
 * configuration is the one service given an HTTP implementation here; the others get local ones.
 * Running it again would destroy the objects of the earlier run as each slot is assigned.
 */
#include "app/services.h"

#include "platform/ads/local_mobile_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/attribution/local_attribution.h"
#include "platform/consent/local_consent_client.h"
#include "platform/device/local_device_bridge.h"
#include "platform/remote_config/http_remote_config.h"
#include "platform/services.h"
#include "platform/social/local_social_login.h"
#include "scenes/ads/house_ads.h"

namespace app {

void ChooseServices() {
    auto& services = platform::Services::Current();
    services.analytics = std::make_unique<platform::LocalAnalytics>();
    services.crashes = std::make_unique<platform::LocalCrashReporter>();
    services.installations = std::make_unique<platform::LocalInstallations>();
    services.remoteConfig = std::make_unique<platform::HttpRemoteConfig>();
    services.attribution = std::make_unique<platform::LocalAttribution>();
    services.social = std::make_unique<platform::LocalSocialLogin>();
    services.bridge = std::make_unique<platform::LocalDeviceBridge>();
    // The bridge has to be made before this line, which dereferences its slot to hand it to the
    // consent client.
    services.consent = std::make_unique<platform::LocalConsentClient>(*services.bridge, scenes::ConsentForm());
    services.ads = std::make_unique<platform::LocalMobileAds>(scenes::HouseAds());
}

}  // namespace app
