#include "platform/local_service.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "platform/ads/local_mobile_ads.h"
#include "platform/consent/local_consent_client.h"
#include "platform/device/local_device_bridge.h"

namespace platform {

void AnswerLater(std::string_view service, Owner owner, std::function<void()> answer) {
    // The service's name is the settings prefix, so "social" waits for "social.delay".
    const auto delay = static_cast<float>(Settings::GetNumber(fmt::format("{}.delay", service)));
    DelayedCall(std::move(owner), delay, std::move(answer), Clock::Unscaled);
}

std::vector<ComputedSetting> ComputedSettings() {
    using enum ComputedSetting::Kind;
    std::vector<ComputedSetting> settings{{std::string(LocalDeviceBridge::kIdSetting), Text},
                                          {std::string(LocalDeviceBridge::kPreferencesSetting), Switch},
                                          {std::string(LocalConsentClient::kFormAvailableSetting), Switch}};
    for (std::string& key : LocalMobileAds::FailureSettings()) settings.push_back({std::move(key), Switch});
    return settings;
}

std::string RandomId() {
    RandomGenerator generator(Random::NewSeed());
    // Drawn in its own statement because the order in which call arguments are evaluated is
    // unspecified; a given seed thus yields one id.
    const auto high = generator.Next();
    return fmt::format("{:016x}{:016x}", high, generator.Next());
}

std::string StoredId(std::string_view key) {
    // An empty stored text counts as missing and is replaced.
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, RandomId());
    return Prefs::GetString(key);
}

}  // namespace platform
