/*
 * Turns the stored TCF strings into yes-or-no answers about ads. Each question about a purpose
 * comes down to IsGranted, which tests one character of one string, and the public checks combine
 * those answers. Reads go through Acquired, and without preferences they yield the caller's
 * default, so consent is then denied.
 */
#include "sdk/ads/consent/admob_consent_helper.h"

#include <algorithm>
#include <initializer_list>

#include "platform/services.h"

namespace sdk {

// Storage access needs outright consent, while the four purposes in `needed` may rest on
// legitimate interest instead. One purpose with neither makes the whole answer false.
bool AdmobConsentHelper::CanShowAds() {
    using enum DataUsagePurpose;
    const auto needed = {selectBasicAds, measureAdPerformance, applyMarketResearchToGenerateAudienceInsights,
                         developAndImproveProducts};
    return HasConsent(storeAndAccessInformationOnADevice) &&
           std::all_of(needed.begin(), needed.end(), HasConsentOrInterest);
}

bool AdmobConsentHelper::CanShowPersonalizedAds() {
    return CanShowAds() && HasConsent(DataUsagePurpose::createAPersonalisedAdsProfile) &&
           HasConsent(DataUsagePurpose::selectPersonalisedAds);
}

bool AdmobConsentHelper::IsGDPR() {
    return GetInt(IABTCF_GDPR_APPLIES, 0) == 1;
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
    // A null result is not final: the next call fetches again.
    if (!*sharedPreference_) *sharedPreference_ = platform::Bridge().DefaultSharedPreferences();
    return *sharedPreference_;
}

std::string AdmobConsentHelper::GetString(const char* key, const char* defaultValue) {
    const auto* preferences = Acquired();
    return preferences ? preferences->GetString(key, defaultValue) : defaultValue;
}

int AdmobConsentHelper::GetInt(const char* key, int defaultValue) {
    const auto* preferences = Acquired();
    return preferences ? preferences->GetInt(key, defaultValue) : defaultValue;
}

// Purpose 7 is read from index 6, so "1111110" refuses it, and so does the shorter "111". The
// length test must come first, and `position` must be at least 1.
bool AdmobConsentHelper::IsGranted(const char* key, int position) {
    const std::string bits = GetString(key, "");
    return std::ssize(bits) >= position && bits[position - 1] == '1';
}

bool AdmobConsentHelper::HasConsent(DataUsagePurpose purpose) {
    return IsGranted(IABTCF_PURPOSE_CONSENTS, static_cast<int>(purpose)) &&
           IsGranted(IABTCF_VENDOR_CONSENTS, GOOGLE_ID);
}

// Purpose and vendor must be granted on the same basis; a purpose consent does not pair with a
// vendor's legitimate interest.
bool AdmobConsentHelper::HasConsentOrInterest(DataUsagePurpose purpose) {
    return HasConsent(purpose) || (IsGranted(IABTCF_PURPOSE_LEGITIMATE_INTERESTS, static_cast<int>(purpose)) &&
                                   IsGranted(IABTCF_VENDOR_LEGITIMATE_INTERESTS, GOOGLE_ID));
}

}  // namespace sdk
