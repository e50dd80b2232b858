/*
 * Lets a scene ask for consent through a ConsentFlow. AskGDPRScript polls `consentReady_` once a
 * frame while the flow's callbacks set it, and it holds back the ad network through
 * `AdsManager::WaitAtt` for that time. GDPRScript starts its flow without waiting for the outcome.
 */
#include "sdk/ads/consent/consent_scripts.h"

#include "engine/core/log.h"
#include "platform/services.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {

using platform::Consent;

// The callbacks are stored before the routine starts, because IeAsk can call `OnConsent` without
// waiting a single frame.
void AskScriptBase::Ask(std::function<void()> onComplete, std::function<void(bool)> onUpdateStatus) {
    OnConsent = std::move(onComplete);
    OnUpdateStatus = std::move(onUpdateStatus);
    StartRoutine(IeAsk());
}

AskGDPRScript::AskGDPRScript() {
    flow_.onSettled = [this] { Settle(); };
    // A failed load can raise the flag but never lowers it, so consent that was settled earlier
    // stays settled.
    flow_.onLoadFailed = [this] { consentReady_ = consentReady_ || canStartIfGDPRLoadFail; };
    flow_.onDismissed = [this] {
        consentReady_ = true;
        ReportStatus();
    };
}

// A cached answer ends the question at once, even when `gdpr_force` is set. Without one,
// `gdpr_force` overrides `gdpr_ignore`: with both true the form is still requested.
Routine AskGDPRScript::IeAsk() {
    const bool cached = ConsentFlow::IsCached();
    const bool forced = RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force);
    if (cached || (!forced && RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_ignore))) {
        consentReady_ = true;
        if (OnConsent) OnConsent();
        if (cached || showAttAfter) AdsManager::AskAtt();
        co_return;
    }

    Log::Info("RemoteConfigKey.gdpr_force.GetValueBoolean(){}", BoolText(forced));
    *AdsManager::WaitAtt = true;
    LoadGdpr();
    while (!consentReady_) {
        co_await NextFrame();
    }
    // The host hears first, and only then is `WaitAtt` lowered, which lets the ad network's
    // WaitToRequest go on.
    if (OnConsent) OnConsent();
    *AdsManager::WaitAtt = false;
    Log::Info("AdsManager.WaitAtt = false");
}

bool AskGDPRScript::LoadGdpr() {
    *AdsManager::GDPRRequested = true;
    if (ConsentFlow::IsCached()) {
        UIDebugLog::Log0(" Consent cache_consent_admob cached", true);
        Settle();
        return true;
    }
    UIDebugLog::Log(" ConsentInformation.Update", true);
    flow_.Update(ConsentFlow::TestDevices(testDeviceIds), std::bind_front(&AskGDPRScript::OnConsentInfoUpdated, this));
    // Reports what is known when the update has been requested; the callback for a dismissal
    // reports again.
    ReportStatus();
    return false;
}

// Settles at once on an error or without a form. Otherwise the wait goes on until the flow reports
// a settled status, a dismissal or, if `canStartIfGDPRLoadFail` is set, a failed load.
void AskGDPRScript::OnConsentInfoUpdated(const ConsentFlow::Error& error) {
    const bool hasForm = Consent().IsConsentFormAvailable();
    UIDebugLog::Log(fmt::format("zundo OnConsentInfoUpdated IsConsentFormAvailable:{0} error{1}", BoolText(hasForm),
                                error ? error->message : ""),
                    true);

    // Without an update no form follows, and nothing else would end the wait.
    if (!hasForm || error) Settle();
    if (error) {
        UIDebugLog::Log("zundo OnConsentInfoUpdated FormError:" + error->message);
    } else if (hasForm) {
        UIDebugLog::Log(fmt::format("zundo OnConsentInfoUpdated IsConsentFormAvailable:{0}", BoolText(hasForm)));
        flow_.LoadForm();
    }
}

// After a dismissal `consentReady_` is already true, and this runs once the reload finds that
// consent is no longer required. The tracking request therefore follows the reload, not the
// dismissal.
void AskGDPRScript::Settle() {
    consentReady_ = true;
    if (showAttAfter) AdsManager::AskAtt();
}

void AskGDPRScript::ReportStatus() const {
    if (OnUpdateStatus) OnUpdateStatus(Consent().CanRequestAds());
}

void GDPRScript::OnStart() {
    Log::Info(" ConsentInformation.Update");
    // The flow's three callbacks stay unset here, which ConsentFlow allows for. The list bypasses
    // TestDevices, so neither the simulator entry nor the stored id is added.
    flow_.Update({ConsentFlow::kBuiltInTestDevice}, [this](const ConsentFlow::Error& error) {
        if (error) {
            Log::Error("zundo {}", error->message);
            return;
        }
        const bool hasForm = Consent().IsConsentFormAvailable();
        Log::Info("zundo ConsentInformation.IsConsentFormAvailable(){0}", BoolText(hasForm));
        if (hasForm) flow_.LoadForm();
    });
}

}  // namespace sdk
