#pragma once

/// What the SDK needs of a consent service. Call it on the main thread; every callback comes on another one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "platform/prelude.h"

namespace platform {

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// Where the service leaves the user's answer in the shared preferences, by the IAB's TCF v2. Each text is made of
/// "0" and "1", and position n, counted from 1, stands for purpose or vendor n.
namespace tcf {
inline constexpr const char* kGdprApplies = "IABTCF_gdprApplies";
inline constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr const char* kPurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
inline constexpr const char* kVendorConsents = "IABTCF_VendorConsents";
inline constexpr const char* kVendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
inline constexpr int kPurposeCount = 10;
inline constexpr int kAdsVendorId = 755;
}  // namespace tcf

struct FormError {
    std::string message;
};
using ConsentCallback = std::function<void(std::optional<FormError>)>;

NAMED_ENUM(DebugGeography, Disabled, EEA, NotEEA);

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// Where the listed devices count as being.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(ConsentCallback onDismissed) = 0;
};

class ConsentClient {
public:
    using FormCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    virtual ~ConsentClient() = default;

    [[nodiscard]] virtual ConsentStatus Status() const = 0;
    [[nodiscard]] virtual bool CanRequestAds() const = 0;
    [[nodiscard]] virtual bool IsConsentFormAvailable() const = 0;
    /// Forgets the status and the answer.
    virtual void Reset() = 0;
    virtual void Update(const ConsentRequest& request, ConsentCallback onUpdated) = 0;
    virtual void LoadForm(FormCallback onLoaded) = 0;
};

}  // namespace platform
