/*
 * Runs one round of asking for consent: update the information, load the form, show it, and load
 * again after the dismissal. OnLoadConsentForm is the hub, as both the first load and the reload
 * end there, and the consent status decides what follows. Owners steer their own state through the
 * three optional callbacks, which should be set before LoadForm. The cache flag lives in Prefs and
 * is shared by all flows, while `consentFlag_` belongs to one flow.
 */
#include "sdk/ads/consent/consent_flow.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "platform/ads/main_thread_executor.h"
#include "platform/services.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/consent/admob_consent_helper.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

using platform::Consent;
using platform::ConsentStatus;
using platform::OnMainThread;

/// The `debugLog` of a record that is also forced into the SDK log.
constexpr int kForcedLog = 2;

std::string CacheKey() {
    return EnumName(PlayerPrefEnum::cache_consent_admob);
}

void TellAttribution() {
    if (auto* attribution = Kernel::Resolve<AppFlyerController>()) attribution->ReloadGdprConsent();
}

// Caches that an answer was given, not what it was: a refusal is stored as 1 too. The answer
// itself is read again from the TCF strings.
void RecordAnswer() {
    Prefs::SetInt(CacheKey(), 1);
    const bool consents = AdmobConsentHelper::CanShowAds();
    CustomVorelLog("confirm_consent").Post(false, kForcedLog);
    CustomVorelLog(consents ? vorel_log_enum::cmp_user_consent : vorel_log_enum::cmp_user_do_not_consent)
        .Post(false, kForcedLog);
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) {
        // The backend knows the first value with its leading space.
        analytics->SetUserProperty("consent_status", consents ? " consent" : "do_not_consent");
    }
    if (Kernel* kernel = Kernel::kernel()) kernel->CheckConsent();
}

}  // namespace

bool ConsentFlow::IsCached() {
    return Prefs::GetInt(CacheKey()) == 1;
}

// Both must go together. With the cache flag left at 1, IsCached would still skip the question
// although the service has forgotten the answer.
void ConsentFlow::Reset() {
    Consent().Reset();
    Prefs::SetInt(CacheKey(), 0);
}

std::vector<std::string> ConsentFlow::TestDevices(const std::vector<std::string>& listed) {
    std::vector<std::string> devices{"SIMULATOR"};
    devices.insert(devices.end(), listed.begin(), listed.end());
    if (std::string stored = Prefs::GetString(EnumName(PlayerPrefEnum::test_device_id)); !stored.empty()) {
        devices.push_back(std::move(stored));
    }
    return devices;
}

// NotRequired alone yields the default answer. In any other status the TCF strings are consulted,
// and if they are missing both permissions come out false.
platform::AttributionConsent ConsentFlow::AnswerForAttribution() {
    if (Consent().Status() == ConsentStatus::NotRequired) return {};
    return {.gdprApplies = true,
            .dataUsage = AdmobConsentHelper::CanShowAds(),
            .adsPersonalization = AdmobConsentHelper::CanShowPersonalizedAds()};
}

// `onUpdated` is called without a check, so it must not be empty.
void ConsentFlow::Update(std::vector<std::string> testDevices, std::function<void(const Error&)> onUpdated) {
    const platform::ConsentRequest request{.debugGeography = platform::DebugGeography::EEA,
                                           .testDeviceHashedIds = std::move(testDevices)};
    // Taken before the request, since the update can change the status. If the status becomes
    // Required from anything but NotRequired, `gdprApplies` is true on both sides, and attribution
    // is told only after the form is dismissed.
    const bool rulesApplied = AnswerForAttribution().gdprApplies;
    Consent().Update(request, OnMainThread(this, [rulesApplied, onUpdated = std::move(onUpdated)](const Error& error) {
                         if (AnswerForAttribution().gdprApplies != rulesApplied) TellAttribution();
                         onUpdated(error);
                     }));
}

void ConsentFlow::LoadForm() {
    Consent().LoadForm(OnMainThread(this, std::bind_front(&ConsentFlow::OnLoadConsentForm, this)));
}

void ConsentFlow::OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, const Error& error) {
    const ConsentStatus status = Consent().Status();
    if (reporting_ == Reporting::On) {
        UIDebugLog::Log0(fmt::format("zundo OnLoadConsentForm ConsentInformation.ConsentStatus{0}", EnumName(status)),
                         true);
        // Needs `consentFlag_`, so an answer obtained before this flow showed a form is not
        // recorded again. It stands ahead of the error check, so an answer still counts when the
        // reload after it fails.
        if (status == ConsentStatus::Obtained && consentFlag_) RecordAnswer();
    }
    // Also runs for a failed load, before `onLoadFailed`. A failure while the status is Required
    // reaches `onLoadFailed` alone.
    if (status != ConsentStatus::Required && onSettled) onSettled();
    if (error) {
        if (onLoadFailed) onLoadFailed();
        Log::Error("{}", error->message);
        return;
    }

    // The member keeps the form alive while it is on screen, after this method has returned.
    consentForm_ = std::move(form);
    if (status != ConsentStatus::Required) return;
    consentForm_->Show(OnMainThread(this, std::bind_front(&ConsentFlow::OnShowForm, this)));
    if (reporting_ == Reporting::On) CustomVorelLog(vorel_log_enum::cmp_impression).Post(false, kForcedLog);
    consentFlag_ = true;
}

void ConsentFlow::OnShowForm(const Error& error) {
    if (error) {
        Log::Error("{}", error->message);
        return;
    }
    TellAttribution();
    if (onDismissed) onDismissed();
    AdsManager::FakeLastTimeShowBanner();
    // Leads back to OnLoadConsentForm. If the status is now Obtained the answer is recorded there;
    // if it is still Required the form is shown again.
    LoadForm();
}

}  // namespace sdk
