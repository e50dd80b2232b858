/*
 * Drives the AdMob network from setup to running requests. SetupAction settles consent or starts
 * asking for it, while waitFor polls until consent is ready and then initializes the ads service.
 * Its completion leads through WaitToRequest to StartRequest, where each ad unit begins its own
 * cycle of loads and retries. Later calls show the ads, or request fresh ones on demand or after a
 * long gap between gains of focus. Consent readiness and `AdsManager::WaitAtt` are the two gates
 * that hold the first requests back.
 */
#include "sdk/ads/network/ads_instance_admob.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "platform/ads/main_thread_executor.h"
#include "platform/services.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"
#include "sdk/widgets/sdk_extenstions.h"

namespace sdk {
namespace {

using platform::Consent;
using platform::OnMainThread;
using Key = RemoteConfigKey;

constexpr std::string_view kStatusReportedKey = "ADMOB_TRACKING_GDPR";
/// Loaded ads have gone stale when focus was last gained longer ago than this.
constexpr double kStaleAfter = 1800;

void SendEvent(const char* name, const LogParameters& parameters = {}) {
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent(name, parameters);
}

// Takes no arguments, so that it can be called directly or connected to the kernel's loaded
// signal.
void SendInitComplete() {
    SendEvent("admob_sdk_init_complete", {{"flow_seq", "2"}});
}

}  // namespace

void AdsInstanceAdmob::SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                                   BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                                   BaseAction<>* onPaidAd) {
    Log::Info("zundo {}", EnumName(Consent().Status()));
    // The reset must come before the consent check below, since LoadGDPR would otherwise accept
    // the old cached answer.
    if (RemoteConfigHelper::GetValueBoolean(Key::gdpr_reset)) ResetGDPR();
    AdsInstance::SetupAction(index, onInitialized, onVideoAdsLoaded, onVideoAdsRewarded, bannerShowed, bannerShow,
                             onPaidAd);
    // Set before LoadGDPR, whose flow reports through this callback.
    consent_.onSettled = [this] { OnConsentFormSettled(); };
    Screen::OnResized().Connect(this, [this] { banner_.OnScreenResized(); });

    if (IsConsentNeeded()) {
        LoadGDPR();
    } else {
        SettleConsent();
    }
    // The routine polls the readiness flag, so it does not matter whether consent was settled
    // above or is settled many frames later.
    StartRoutine(waitFor());
}

bool AdsInstanceAdmob::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(Key::mediation_platform) == "admob";
}

void AdsInstanceAdmob::ResetGDPR() {
    Log::Error("Reset GDPR");
    ConsentFlow::Reset();
    SetConsentReady(false);
}

// Any one of the three conditions is enough. `gdpr_ignore` cancels only `loadGDPR`: with both true
// and no force, consent is still needed once the start date has been reached.
bool AdsInstanceAdmob::IsConsentNeeded() const {
    return RemoteConfigHelper::GetValueBoolean(Key::gdpr_force) ||
           (loadGDPR && !RemoteConfigHelper::GetValueBoolean(Key::gdpr_ignore)) ||
           RemoteConfigHelper::GetValueInt(Key::start_gdpr_date) <= SdkExtenstions::GetEpochDate();
}

// Can run more than once for a single setup, after the update and again when the form flow
// settles, so its steps have to bear repetition.
void AdsInstanceAdmob::SettleConsent() {
    SetConsentReady(true);
    SetInitialized(true);
    CheckInitialized();
}

void AdsInstanceAdmob::LoadGDPR() {
    if (ConsentFlow::IsCached()) {
        SettleConsent();
        return;
    }
    Log::Info(" ConsentInformation.Update");
    consent_.Update(ConsentFlow::TestDevices(testDeviceIds),
                    std::bind_front(&AdsInstanceAdmob::OnConsentInfoUpdated, this));
}

void AdsInstanceAdmob::OnConsentInfoUpdated(const ConsentFlow::Error& error) {
    const bool hasForm = Consent().IsConsentFormAvailable();
    Log::Info("zundo OnConsentInfoUpdated IsConsentFormAvailable:{0}", BoolText(hasForm));
    // Ads load from here on, whatever the update has brought and while the form is open.
    SettleConsent();
    if (error) {
        Log::Error("zundo {}", error->message);
    } else if (hasForm) {
        Log::Info("zundo LoadConsentForm ConsentInformation.IsConsentFormAvailable(){0}", BoolText(hasForm));
        consent_.LoadForm();
    }
}

// The status record is posted once for as long as the key stays in Prefs. ResetGDPR does not clear
// that key, so a new answer after a reset is not recorded here.
void AdsInstanceAdmob::OnConsentFormSettled() {
    SettleConsent();
    if (Prefs::HasKey(kStatusReportedKey)) return;
    Prefs::SetInt(kStatusReportedKey, 1);
    VorelLogGDPR record;
    record.status = EnumName(Consent().Status());
    record.Post();
}

// The wait for analytics is bounded, but the one for consent is not. Started at game time 12 with
// a limit of 5, the first loop ends at 17 at the latest; the second ends only when consent is
// ready.
Routine AdsInstanceAdmob::waitFor(float timeWaitMax) {
    const double giveUpTime = Time::GameTime() + timeWaitMax;
    while (!FireBaseController::DependencyStatusAvailable() && Time::GameTime() < giveUpTime) {
        co_await NextFrame();
    }
    while (!ConsentReady()) {
        co_await NextFrame();
    }
    Log::Info("zundo wait to consent ready : pass");
    // Read again, because the first loop may have ended by running out of time. The start event is
    // sent only if the dependency is available by now.
    SetupAdmob(FireBaseController::DependencyStatusAvailable());
}

void AdsInstanceAdmob::SetupAdmob(bool logFireBaseInitFinish) {
    Log::Info("zundo SetupAdmob");
    // The test devices are set before initialization, and so before any unit asks for an ad.
    platform::Ads().SetTestDeviceIds(ConsentFlow::TestDevices(testDeviceIds));
    platform::Ads().Initialize(OnMainThread(this, std::bind_front(&AdsInstanceAdmob::HandleInitCompleteAction, this)));
    if (Kernel::IsReady() && logFireBaseInitFinish) SendEvent("admob_sdk_init_start", {{"flow_seq", "1"}});
}

void AdsInstanceAdmob::HandleInitCompleteAction(platform::AdapterStates initStatus) {
    Log::Info("zundo SetupAdmob HandleInitCompleteAction");
    if (Kernel::IsReady()) {
        SendInitComplete();
    } else {
        // The event is put off until the kernel has loaded; the rest of the setup goes on without
        // waiting for it.
        Kernel::KernelLoaded->Action.Connect(this, SendInitComplete);
    }
    ShowId();
    LogAds("admob : _initialized");
    // Stored before LogAdapters, which reads the member. `initStatus` is moved from and must not
    // be used below.
    status_ = std::move(initStatus);
    LogAdapters();
    StartRoutine(WaitToRequest());
}

// At least one frame passes before the flag is read, so a consent script that raises it within
// that frame is still noticed. After that there is no time limit.
Routine AdsInstanceAdmob::WaitToRequest() {
    co_await NextFrame();
    while (*AdsManager::WaitAtt) {
        co_await NextFrame();
    }
    StartRequest();
}

// The rectangle uses the native delay, and the collapsible shares the banner's, so changing either
// setting affects those units too.
void AdsInstanceAdmob::StartRequest() {
    banner_.RequestAfter(timeStartLoadAds.timeLoadBanner);
    rectangle_.RequestAfter(timeStartLoadAds.timeLoadNative);
    interstitial_.RequestAfter(timeStartLoadAds.timeLoadInterstitial);
    appOpen_.RequestAfter(timeStartLoadAds.timeLoadOpenAds);
    rewarded_.RequestAfter(timeStartLoadAds.timeLoadRewarded);
    collapsible_.RequestAfter(timeStartLoadAds.timeLoadBanner);
}

void AdsInstanceAdmob::RequestNewAds() {
    LogAds("RequestNewAds");
    banner_.Reset();
    showBanner = true;
    rectangle_.Reset();
    interstitial_.Reset();
    appOpen_.Reset();
    rewarded_.Reset();
    // The rewarded ad was just reset, so listeners are told that no video is available until a new
    // one loads.
    RaiseVideoLoaded(false);

    // Staggered, so that the formats do not load all at once.
    banner_.RequestAfter(1);
    rectangle_.RequestAfter(1);
    interstitial_.RequestAfter(2);
    appOpen_.RequestAfter(3);
    rewarded_.RequestAfter(4);
    collapsible_.RequestAfter(1);
    SendEvent("RequestNewAds");
}

void AdsInstanceAdmob::OnApplicationFocus(bool focused) {
    if (!focused) return;
    const double now = Time::RealTime();
    // The exchange stores the new time on every gain of focus, even when nothing is reloaded. What
    // counts is the gap between two gains, not the age of the ads: gains at 100, 1500 and 3000
    // seconds give gaps of 1400 and 1500, and neither triggers a reload. A gap of exactly 1800
    // does not either.
    if (now - std::exchange(lastTimeFocus_, now) <= kStaleAfter) return;
    banner_.RequestAfter(1);
    rectangle_.RequestAfter(1);
    interstitial_.RequestAfter(5);
    rewarded_.RequestAfter(12);
    collapsible_.RequestAfter(1);
}

bool AdsInstanceAdmob::IsVideoAdsReady() const {
    return rewarded_.CanShow() && rewarded_.State() == AdsState::Loaded;
}

// An app-open ad may stand in only on a return to focus and with the remote switch on. If it
// cannot be shown, the interstitial is tried, and OnAdsShowed is called here for the interstitial
// alone.
void AdsInstanceAdmob::ShowInterstitial(bool isOnFocus) {
    const bool useOpenAds = RemoteConfigHelper::GetValueBoolean(Key::use_open_ads_as_interstitial);
    LogAds(fmt::format("useOpenAdsAsInterstitial.Value {}", BoolText(useOpenAds)));
    if (isOnFocus && useOpenAds && ShowAppOpenAds()) return;
    if (interstitial_.Show()) OnAdsShowed();
}

bool AdsInstanceAdmob::ShowAppOpenAds() {
    if (appOpen_.CanShow()) Log::Info("show open ads");
    return appOpen_.Show();
}

void AdsInstanceAdmob::CheckShowBanner() {
    banner_.CheckShow();
    rectangle_.CheckShow();
}

bool AdsInstanceAdmob::BannerIsShowing() const {
    LogAds(EnumName(banner_.State()));
    return banner_.State() == AdsState::Loaded;
}

// Logs just the end of each id, as GetLast cuts it.
void AdsInstanceAdmob::ShowId() {
    LogAds("AdmobId :BannerId:" + GetLast(BannerId()));
    LogAds("AdmobId :InterstitialId:" + GetLast(InterstitialId()));
    LogAds("AdmobId :VideoId:" + GetLast(VideoId()));
    LogAds("AdmobId :OpenId:" + GetLast(OpenId()));
    LogAds("AdmobId :NativeBannerId:" + GetLast(NativeBannerId()));
    LogAdapters();
}

void AdsInstanceAdmob::LogAdapters() const {
    for (const auto& [name, state] : status_) {
        LogAds(fmt::format("admob Adapter={0} InitializationState={1}", name, EnumName(state)));
    }
}

void AdsInstanceAdmob::ShowDebugger() {
    // The callback writes a line only on an error; the line after the call says that the inspector
    // was requested, not that it opened.
    platform::Ads().OpenAdInspector(OnMainThread(this, [](const std::optional<platform::AdError>& error) {
        if (error) LogAds("OpenAdInspector :" + error->message);
    }));
    LogAds("AdsInstanceAdmob ShowDebugger");
}

}  // namespace sdk
