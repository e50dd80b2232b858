#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/static.h"
#include "platform/consent/consent_client.h"
#include "platform/device/device_bridge.h"
#include "sdk/prelude.h"

namespace sdk {

/// Reads the user's answer from the TCF strings that the consent service leaves in the shared preferences. They are
/// read afresh at every call, and what is missing counts as refused.
class AdmobConsentHelper {
public:
    /// The TCF's purposes, by their numbers.
    NAMED_MEMBER_ENUM(DataUsagePurpose, storeAndAccessInformationOnADevice = 1, selectBasicAds,
                      createAPersonalisedAdsProfile, selectPersonalisedAds, createAPersonalisedContentProfile,
                      selectPersonalisedContent, measureAdPerformance, measureContentPerformance,
                      applyMarketResearchToGenerateAudienceInsights, developAndImproveProducts);

    static constexpr int GOOGLE_ID = platform::tcf::kAdsVendorId;
    static constexpr const char* IABTCF_PURPOSE_CONSENTS = platform::tcf::kPurposeConsents;
    static constexpr const char* IABTCF_VENDOR_CONSENTS = platform::tcf::kVendorConsents;
    static constexpr const char* IABTCF_VENDOR_LEGITIMATE_INTERESTS = platform::tcf::kVendorLegitimateInterests;
    static constexpr const char* IABTCF_PURPOSE_LEGITIMATE_INTERESTS = platform::tcf::kPurposeLegitimateInterests;
    static constexpr const char* IABTCF_GDPR_APPLIES = platform::tcf::kGdprApplies;

    [[nodiscard]] static bool CanShowAds();
    [[nodiscard]] static bool CanShowPersonalizedAds();
    /// Whether the European data-protection rules apply.
    [[nodiscard]] static bool IsGDPR();
    /// Hashed, as test devices are listed. Empty when the device does not tell.
    [[nodiscard]] static std::string GetDeviceID();
    /// Always empty.
    [[nodiscard]] static std::string getConsentInfo() { return {}; }
    [[nodiscard]] static platform::SharedPreferences::Entries GetAll();
    static void Reset();
    /// The shared preferences, which are kept once they have been fetched. Null while they cannot be had.
    static const platform::SharedPreferences* Acquired();

private:
    [[nodiscard]] static std::string GetString(const char* key, const char* defaultValue);
    [[nodiscard]] static int GetInt(const char* key, int defaultValue);
    /// Whether the TCF string under `key` has a "1" at a position, counted from 1.
    [[nodiscard]] static bool IsGranted(const char* key, int position);
    [[nodiscard]] static bool HasConsent(DataUsagePurpose purpose);
    [[nodiscard]] static bool HasConsentOrInterest(DataUsagePurpose purpose);

    static inline Static<const platform::SharedPreferences*> sharedPreference_;
};

}  // namespace sdk
