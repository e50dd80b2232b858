/*
 * Holds the one shared set of services and defines its constructor and destructor.
 */
#include "platform/services.h"

#include "engine/core/static.h"
#include "platform/ads/mobile_ads.h"
#include "platform/analytics/analytics_client.h"
#include "platform/attribution/attribution_client.h"
#include "platform/consent/consent_client.h"
#include "platform/device/device_bridge.h"
#include "platform/remote_config/remote_config_client.h"
#include "platform/social/social_login.h"

namespace platform {
namespace {

Static<Services> current;

}  // namespace

// Defined here because destroying the unique_ptr members needs the complete service types, which
// the header only declares.
Services::Services() = default;
Services::~Services() = default;

Services& Services::Current() {
    return *current;
}

}  // namespace platform
