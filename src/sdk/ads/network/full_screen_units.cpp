/*
 * Runs the cycle of interstitial, rewarded and app-open ads: a delayed request, the load, the
 * show, then the close or failure that leads to the next request. FullScreenUnit holds the shared
 * steps, and the three units add their flags, events and reports. `onScreen_` spans the time from
 * Show to the close or failure, and keeps a due request or a Reset from dropping an ad in use.
 * Callbacks are bound to `adScope_`, so dropping an ad silences it. The open flags in AdsManager
 * are mostly lowered with a delay, by a routine that the next Show stops.
 */
#include "sdk/ads/network/full_screen_units.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/ads/main_thread_executor.h"
#include "platform/services.h"
#include "sdk/ads/ad_duration_tracker.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/analytics/records/screen_records.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using platform::AdFormat;
using platform::OnMainThread;

// Real seconds for which the open flag stays up after an ad has ended.
constexpr double kOpenFlagLinger = 3;

constexpr AdUnitTraits kInterstitial{
    .format = AdFormat::interstitial,
    .type = AdTypeLog::interstitial,
    .clickType = AdTypeLog::interstitial,
    .retryCap = 8,
    .emptyIdLine = "RequestInterstitial Fail InterstitialId=null",
    .offlineLine = "AdsInstanceAdmob: RequestInterstitial failed no Internet",
    .requestLine = "AdsInstanceAdmob: RequestInterstitial{}",
    .loadFailedHandler = "HandleOnInterstitialAdFailedToLoad",
    .reloadLine = "Reload Interstitial in {0} seconds",
};

constexpr AdUnitTraits kRewarded{
    .format = AdFormat::rewarded,
    .type = AdTypeLog::rewarded_video,
    .clickType = AdTypeLog::rewarded_video,
    .retryCap = 7,
    .emptyIdLine = "RequestRewardedAd Fail VideoId null",
    .offlineLine = "AdsInstanceAdmob: RequestRewardedAd failed no Internet",
    .requestLine = "AdsInstanceAdmob: CreateAndLoadRewardedAd",
    .loadFailedHandler = "HandleOnRewardAdFailedToLoad",
    .reloadLine = "Reload Rewarded in {0} seconds",
};

constexpr AdUnitTraits kAppOpen{
    .format = AdFormat::appOpen,
    .type = AdTypeLog::app_open,
    .clickType = AdTypeLog::app_open,
    .retryCap = 8,
    .emptyIdLine = "RequestOpenAds Fail OpenId null",
    .offlineLine = "AdsInstanceAdmob: RequestOpenAds failed no Internet",
    .requestLine = "AdsInstanceAdmob: RequestOpenAds",
    .loadFailedHandler = "HandleOnOpenAdFailedToLoad",
    .reloadLine = "Reload OpenAds in {0} seconds",
};

std::string MessageOf(const std::optional<platform::AdError>& error) {
    // Failures may come without error details; the log line then ends in an empty message.
    return error ? error->message : std::string();
}

}  // namespace

Routine FullScreenUnit::IeRequest(double seconds) {
    // Real time, so a paused or slowed game does not hold up the request.
    co_await RealSeconds(seconds);
    // Request would drop the ad that is being shown. Nothing is lost by leaving, as the end of
    // that ad schedules a request of its own.
    if (onScreen_) co_return;
    OnRequestDue();
    Request();
}

void FullScreenUnit::Request() {
    const std::string id = Id();
    if (id.empty()) {
        // No retry is scheduled here: an id that is missing now waits for a request from
        // elsewhere.
        state_ = AdsState::Failed;
        LogAds(traits_.emptyIdLine);
        return;
    }
    if (!CheckMayRequest()) return;

    LogRequestLine();
    state_ = AdsState::Requesting;
    // Before the load, whose callback is bound to the scope that this ends. A closed rewarded ad
    // is also let go here, and a reward it reports later no longer arrives.
    DropAd();
    platform::Ads().Load(traits_.format, id,
                         OnMainThread(adScope_, std::bind_front(&FullScreenUnit::OnLoadResult, this)));
    Send(admob_ad_request, {{ParameterEnum::ad_id, IdTail()}});
}

void FullScreenUnit::OnLoadResult(std::shared_ptr<platform::FullScreenAd> ad, const Error& error) {
    // A missing ad counts as a failure even without an error, so OnLoadFailed has to accept an
    // empty one.
    if (error || !ad) {
        OnLoadFailed(error);
        return;
    }
    platform::AdEvents events = RevenueEvents();
    events.opened = OnMainThread(adScope_, [this] { OnOpened(); });
    events.closed = OnMainThread(adScope_, [this] {
        // Cleared before the hook, which schedules the next request: IeRequest gives up while this
        // is set.
        onScreen_ = false;
        OnClosed();
    });
    events.failedToShow = OnMainThread(adScope_, [this](const Error& reason) {
        onScreen_ = false;
        OnFailedToShow(reason);
    });
    ad_ = std::move(ad);
    ad_->Listen(std::move(events));

    response_ = ad_->Response().value_or(platform::ResponseInfo());
    // A success starts the waits between retries afresh, unlike in the banner units.
    retryAttempt_ = 1;
    state_ = AdsState::Loaded;
    OnLoaded();
}

bool FullScreenUnit::Show() {
    if (!CanShow()) return false;
    // Set before the ad reports that it has opened, so that a request falling due in between
    // cannot drop it.
    onScreen_ = true;
    // The routine of the previous ad would lower the flag under this one: with an end at 0 s and a
    // new show at 2 s, it would fire at 3 s.
    clearingFlag_.Stop();
    network_.adDurationTracker_->OnAdShowedFullScreenContent();
    // Must precede the show, since a reward callback that finds true pays nothing.
    rewardHandedOut_ = false;
    ad_->Show(OnMainThread(adScope_, [this] {
        // The reward can come from here and from HandOverEarnedReward. Whichever is first sets the
        // mark, so the player is paid once per show.
        if (!std::exchange(rewardHandedOut_, true)) OnRewardEarned();
    }));
    return true;
}

void FullScreenUnit::HandOverEarnedReward() {
    // Covers an ad that has earned its reward while the callback has not yet run. The mark is
    // tested last, so that it is not set when nothing has been earned.
    if (ad_ && ad_->HasEarnedReward() && !std::exchange(rewardHandedOut_, true)) OnRewardEarned();
}

void FullScreenUnit::Reset() {
    // The ad on screen stays, and so do its callbacks; its close then continues the cycle as
    // usual.
    if (onScreen_) return;
    DropAd();
    state_ = AdsState::NotStart;
}

void FullScreenUnit::DropAd() {
    adScope_.End();
    ad_.reset();
}

void FullScreenUnit::SendOpenFail(const Error& error) const {
    // Without an error there is no code to report, so no event is sent.
    if (error) Send(admob_ad_open_fail, {Source(), ResponseId(), {"error_code", error->code}});
}

void FullScreenUnit::FinishCycle(Ending ending) {
    RequestAfter(kNextAdDelay);
    // The handle is kept so that Show can stop the routine.
    clearingFlag_ = network_.StartRoutine(ClearOpenFlag(ending));
}

Routine FullScreenUnit::ClearOpenFlag(Ending ending) {
    co_await RealSeconds(kOpenFlagLinger);
    // The hook runs only after a proper close; the flag is lowered after either ending.
    if (ending == Ending::Closed) OnOpenFlagCleared();
    *openFlag_ = false;
}

InterstitialUnit::InterstitialUnit(AdsInstanceAdmob& network)
    : FullScreenUnit(network, kInterstitial, AdsManager::OpenAdsOrInterstitialOpened) {}

void InterstitialUnit::OnRequestDue() {
    Trace("AdsInstanceAdmob: Request Interstitial", LogType::Service);
}

void InterstitialUnit::OnLoaded() {
    LogAds(fmt::format("HandleOnInterstitialAdLoaded:{} event received", IdTail()));
    if (HasResponse()) SendLoadSuccess();
}

void InterstitialUnit::LogLoadFailure(const Error& error, int retryDelay) const {
    // A load that failed without error details writes neither the failure nor the reload line.
    if (!error) return;
    Trace(fmt::format("{0} ({1}) event received with message: {2}", traits_.loadFailedHandler, IdTail(),
                      error->response));
    LogReloadLine(retryDelay);
}

void InterstitialUnit::OnOpened() {
    state_ = AdsState::Showing;
    *AdsManager::OpenAdsOrInterstitialOpened = true;
    Trace("HandleOnInterstitialAdOpening event received");
}

void InterstitialUnit::OnClosed() {
    network_.OnAdsClosed();
    Send(admob_ad_close, {Source()});
    state_ = AdsState::Closed;
    Trace("HandleOnInterstitialAdClosed event received");
    // Nothing more is expected of an interstitial after its close, so it goes at once, unlike a
    // rewarded ad.
    DropAd();
    FinishCycle(Ending::Closed);
    VorelLogLastScreenView().Post();
}

void InterstitialUnit::OnFailedToShow(const Error& error) {
    SendOpenFail(error);
    DropAd();
    state_ = AdsState::Closed;
    // The game hears of a failed show just as of a close, so whatever waits for the end of the ad
    // can go on.
    network_.OnAdsClosed();
    VorelLogLastScreenView().Post();
    FinishCycle(Ending::FailedToShow);
    Trace("HandleOnInterstitialAdFailedToShow event received with message: " + MessageOf(error));
}

RewardedUnit::RewardedUnit(AdsInstanceAdmob& network) : FullScreenUnit(network, kRewarded, AdsManager::VideoOpened) {}

void RewardedUnit::OnLoaded() {
    Trace(fmt::format("HandleRewardedAdLoaded{} - Rewarded video loaded:{}", IdTail(), BoolText(CanShow())));
    network_.RaiseVideoLoaded(true);
    SendLoadSuccess();
}

void RewardedUnit::OnOpened() {
    Trace("HandleRewardedAdsOpened", LogType::Service);
    state_ = AdsState::Showing;
    // The one loaded ad is now in use, so no video is available until the next load.
    network_.RaiseVideoLoaded(false);
}

void RewardedUnit::OnRewardEarned() {
    // May run while the application quits, through HandOverEarnedReward. Without a ready kernel
    // the event is skipped, but the reward is still raised.
    if (Kernel::IsReady()) Send(admob_reward_earn, {Source(), ResponseId()});
    Trace("HandleUserEarnedReward");
    network_.RaiseVideoRewarded();
}

void RewardedUnit::OnClosed() {
    Trace("HandleRewardedAdClosed", LogType::Service);
    if (Kernel::IsReady()) Send(admob_ad_close, {Source()});
    state_ = AdsState::Closed;
    // The ad stays until the next request, because a network may report the reward after the close.
    FinishCycle(Ending::Closed);
    VorelLogLastScreenView().Post();
}

void RewardedUnit::OnFailedToShow(const Error& error) {
    SendOpenFail(error);
    // No close will follow to clear it, and it keeps interstitials away.
    *AdsManager::VideoOpened = false;
    // The retry is scheduled inside the argument of this log line; removing the line would remove
    // the retry too. It takes the place of FinishCycle, which this path does not call.
    Trace(fmt::format("HandleOnRewardAdFailedToShow retryDelay-{}", ScheduleRetry()));
}

AppOpenUnit::AppOpenUnit(AdsInstanceAdmob& network)
    : FullScreenUnit(network, kAppOpen, AdsManager::OpenAdsOrInterstitialOpened) {}

void AppOpenUnit::OnLoaded() {
    Trace("HandleOnOpenAdLoaded event received: " + IdTail());
}

void AppOpenUnit::OnOpened() {
    *AdsManager::OpenAdsOrInterstitialOpened = true;
    Trace("HandleOnOpenAdsOpened event received");
}

void AppOpenUnit::OnClosed() {
    // The close counts as that of an interstitial only when the remote configuration lets app-open
    // ads stand in for them.
    if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::use_open_ads_as_interstitial)) network_.OnAdsClosed();
    Log::Info("Closed app open ad");
    network_.ResetTimeShowOnFocusInter();
    state_ = AdsState::Closed;
    Trace("HandleOnOpenAdsClosed event received");
    DropAd();
    FinishCycle(Ending::Closed);
}

void AppOpenUnit::OnFailedToShow(const Error& error) {
    // The ad is gone before the next request is scheduled, and the shared open flag is lowered by
    // FinishCycle after its delay.
    DropAd();
    state_ = AdsState::Closed;
    FinishCycle(Ending::FailedToShow);
    Trace("HandleOnOpenAdFailedToLoad event received with message: " + MessageOf(error));
}

void AppOpenUnit::OnOpenFlagCleared() {
    Log::Info("zundo waitToOpenFalse");
}

void AppOpenUnit::OnLeavingApplication() {
    // Skipped without an attribution controller.
    if (auto* attribution = Kernel::Resolve<AppFlyerController>()) attribution->SendEvent("af_ad_click");
}

}  // namespace sdk
