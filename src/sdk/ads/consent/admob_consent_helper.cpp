#include "sdk/ads/consent/admob_consent_helper.h"

#include <algorithm>
#include <initializer_list>

#include "platform/services.h"

namespace sdk {
namespace {

using Helper = AdmobConsentHelper;
using Purpose = Helper::DataUsagePurpose;

/// Whether the TCF string under `key` has a "1" at a position, counted from 1.
bool IsGranted(const char* key, int position) {
    const auto* preferences = Helper::Acquired();
    const std::string bits = preferences ? preferences->GetString(key, "") : "";
    return std::ssize(bits) >= position && bits[position - 1] == '1';
}

bool HasConsent(Purpose purpose) {
    return IsGranted(Helper::IABTCF_PURPOSE_CONSENTS, static_cast<int>(purpose)) &&
           IsGranted(Helper::IABTCF_VENDOR_CONSENTS, Helper::GOOGLE_ID);
}

bool HasConsentOrInterest(Purpose purpose) {
    return HasConsent(purpose) || (IsGranted(Helper::IABTCF_PURPOSE_LEGITIMATE_INTERESTS, static_cast<int>(purpose)) &&
                                   IsGranted(Helper::IABTCF_VENDOR_LEGITIMATE_INTERESTS, Helper::GOOGLE_ID));
}

}  // namespace

bool AdmobConsentHelper::CanShowAds() {
    using enum DataUsagePurpose;
    const auto needed = {selectBasicAds, measureAdPerformance, applyMarketResearchToGenerateAudienceInsights,
                         developAndImproveProducts};
    return HasConsent(storeAndAccessInformationOnADevice) &&
           std::all_of(needed.begin(), needed.end(), HasConsentOrInterest);
}

bool AdmobConsentHelper::CanShowPersonalizedAds() {
    return CanShowAds() && HasConsent(Purpose::createAPersonalisedAdsProfile) &&
           HasConsent(Purpose::selectPersonalisedAds);
}

bool AdmobConsentHelper::IsGDPR() {
    const auto* preferences = Acquired();
    return preferences && preferences->GetInt(IABTCF_GDPR_APPLIES, 0) == 1;
}

std::string AdmobConsentHelper::GetDeviceID() {
    return platform::Bridge().HashedDeviceId();
}

platform::SharedPreferences::Entries AdmobConsentHelper::GetAll() {
    const auto* preferences = Acquired();
    return preferences ? preferences->GetAll() : platform::SharedPreferences::Entries();
}

void AdmobConsentHelper::Reset() {
    platform::Consent().Reset();
}

const platform::SharedPreferences* AdmobConsentHelper::Acquired() {
    return platform::Bridge().DefaultSharedPreferences();
}

}  // namespace sdk
