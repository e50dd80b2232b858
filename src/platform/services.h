/*
 * Keeps one owning pointer per outside service in a shared object, with a free function for each
 * that returns a plain reference. The service types are only declared, so users include the header
 * of just the service they call.
 */
#pragma once

/// The one place from which the SDK gets the outside services.

#include <memory>

namespace platform {

class AnalyticsClient;
class AttributionClient;
class ConsentClient;
class CrashReporter;
class DeviceBridge;
class InstallationService;
class MobileAds;
class RemoteConfigClient;
class SocialLogin;

/// The app fills every member at launch, before the first scene is built. They last until the application ends.
struct Services {
    Services();
    ~Services();

    [[nodiscard]] static Services& Current();

    // Members are destroyed in reverse order of declaration, so ads goes first and analytics last.
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<CrashReporter> crashes;
    std::unique_ptr<InstallationService> installations;
    std::unique_ptr<RemoteConfigClient> remoteConfig;
    std::unique_ptr<AttributionClient> attribution;
    std::unique_ptr<SocialLogin> social;
    std::unique_ptr<DeviceBridge> bridge;
    std::unique_ptr<ConsentClient> consent;
    std::unique_ptr<MobileAds> ads;
};

// Like the accessors below, it dereferences without a check: calling it before the member is
// filled is undefined. Replacing a member leaves references taken earlier dangling.
[[nodiscard]] inline AnalyticsClient& Analytics() {
    return *Services::Current().analytics;
}
[[nodiscard]] inline CrashReporter& Crashes() {
    return *Services::Current().crashes;
}
[[nodiscard]] inline InstallationService& Installations() {
    return *Services::Current().installations;
}
[[nodiscard]] inline RemoteConfigClient& RemoteConfig() {
    return *Services::Current().remoteConfig;
}
[[nodiscard]] inline AttributionClient& Attribution() {
    return *Services::Current().attribution;
}
[[nodiscard]] inline SocialLogin& Social() {
    return *Services::Current().social;
}
[[nodiscard]] inline DeviceBridge& Bridge() {
    return *Services::Current().bridge;
}
[[nodiscard]] inline ConsentClient& Consent() {
    return *Services::Current().consent;
}
[[nodiscard]] inline MobileAds& Ads() {
    return *Services::Current().ads;
}

}  // namespace platform
