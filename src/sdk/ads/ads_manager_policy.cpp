// When an interstitial or a rewarded ad shows, and what is recorded around it.

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/records/screen_records.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/kernel/kernel.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/overlays/loading_transition.h"
#include "sdk/remote/remote_config_controller.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using Key = RemoteConfigKey;

/// "show_interstitial_fail_no_ads" is not sent this soon after the last one, or after an interstitial.
constexpr double kNoAdsReportGap = 60;

int RemoteInt(Key key) {
    return RoundToInt(static_cast<double>(RemoteConfigHelper::GetValueInt(key)));
}

// Without a remote controller the fallback applies. Its default of 0 means no gap, since no age is
// below it.
int GapAt(int level, Key table, int fallback = 0) {
    const auto* remote = RemoteConfigController::Current();
    return remote ? remote->GetValueByLevel(table, level, fallback) : fallback;
}

bool IsIgnored(const std::string& placement) {
    constexpr auto kKey = Key::ignore_inter_by_log_name;
    if (!RemoteConfigHelper::HasKey(EnumName(kKey))) return false;
    const std::string list = RemoteConfigHelper::GetValueString(kKey);
    if (list.empty()) return false;
    for (const std::string& piece : Split(list, ',')) {
        // The whole piece must match: the list "home,shop" stops the placement "shop" but not
        // "shop_2".
        if (piece != placement) continue;
        UIDebugLog::Log("Inters ads was ignored by remote config :" + piece);
        return true;
    }
    return false;
}

/// Logs the first flag that keeps interstitials away, if any.
bool IsBlockedByFlag() {
    const auto refuse = [](const char* flag, const auto& value) {
        LogAds(fmt::format("Couldn't start inters Ads :'{0}:{1}", flag, value));
        return true;
    };
    // The order decides which flag is logged when several are set, not the outcome.
    if (*AdsManager::BannerOpened) return refuse("BannerOpened", BoolText(true));
    if (*AdsManager::OpenAdsOrInterstitialOpened) return refuse("OpenAdsOrInterstitialOpened", BoolText(true));
    if (*AdsManager::VideoOpened) return refuse("VideoOpened", BoolText(true));
    if (*AdsManager::AppLeaving >= 1) return refuse("AppLeaving", *AdsManager::AppLeaving);
    return false;
}

// A value of 0 for the on-focus level means that it has no limit of its own. With 7 on focus and 3
// in general, a return to the app needs level 7 and other requests level 3; with 0 and 3, both
// need level 3.
int FirstLevelWithInterstitials(bool isOnFocus) {
    const int onFocus = isOnFocus ? RemoteInt(Key::level_start_show_on_focus_ads) : 0;
    return onFocus != 0 ? onFocus : RemoteInt(Key::start_level_show_interstitial);
}

/// The curtain, which registers now if it has not yet. Null when the scenes have none.
LoadingTransition* FindCurtain() {
    // Inactive objects are searched too, so that a curtain which is switched off in the scene can
    // still register.
    if (!LoadingTransition::Instance()) {
        if (auto* curtain = Scene::Find<LoadingTransition>(Inactive::Include)) curtain->CheckRegister();
    }
    return LoadingTransition::Instance();
}

// A template, so that the interstitial and the rewarded record can both be passed; it needs just
// the four fields read here.
template <class Request>
void PostScreenView(const Request& request) {
    VorelLogScreenView view;
    view.screen_name = request.screen;
    view.location = request.location;
    view.placement = request.placement;
    view.lastPlacement = request.lastPlacement;
    view.Post();
}

void LogAdView(EventNameEnumForAf adType) {
    Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, {{ParameterEnum::af_adrev_ad_type, EnumName(adType)}});
}

}  // namespace

void AdsManager::ShowTime::Stamp() {
    gameTime = Time::GameTime();
}

// Before the first stamp, gameTime is -999: at game time 20 the age is 1019, so a gap of 60
// seconds passes.
double AdsManager::ShowTime::Age() const {
    return Time::GameTime() - gameTime;
}

bool AdsManager::ShowInterstitial(const std::string& placementName, bool isOnFocus, int level, LogParameters logs) {
    // Sent before any gate, so refused requests are reported as well.
    Kernel::LogInterstitial(placementName, std::move(logs));
    VorelLogShowInterstitial log;
    log.level = level;
    log.mode = kClassicMode;
    log.placement = placementName;
    return ShowInterstitial(log, isOnFocus);
}

bool AdsManager::ShowInterstitial(const VorelLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                                  Action actionAfterAds, int loadingIndex) {
    // Checked before any state changes, so an ignored placement leaves the request time and the
    // tracker's log name alone.
    if (IsIgnored(log.placement)) {
        if (actionAfterAds) actionAfterAds();
        return false;
    }
    timeStartInters_ = Time::UnscaledTime();
    *VorelAnalyticTracker::InterstitialLogName = log.placement;

    // On refusal the action still belongs to this method, which must run it here. It is moved away
    // only once a source is found.
    AdsInstance* source = IsInterstitialAdsValid(log.level, conditionLevel, isOnFocus);
    if (!source) {
        if (actionAfterAds) {
            UIDebugLog::Log("no ads, invoke action");
            actionAfterAds();
        }
        return false;
    }

    // With a curtain, the routine closes it, shows the ad and ends with a timeout. Without one,
    // the ad shows at once and no timeout is started, so the action waits for a call to
    // StartCallbackInter.
    if (FindCurtain()) {
        StartRoutine(IeShowInterInTransition(log, source, std::move(actionAfterAds), isOnFocus, loadingIndex));
    } else {
        // Rearms StartCallbackInter, which does nothing while the handle of the previous
        // interstitial is held.
        waitCallbackInter_.reset();
        callbackInter_ = std::move(actionAfterAds);
        ShowInters(log, isOnFocus, *source);
    }
    return true;
}

AdsInstance* AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus) {
    if (!CustomValid() || IsBlockedByFlag()) return nullptr;
    // Without conditionLevel the level is compared with itself, so this gate passes. The default
    // kAnyLevel passes in either case, being the largest int.
    if (const int firstLevel = conditionLevel ? FirstLevelWithInterstitials(isOnFocus) : level; level < firstLevel) {
        LogAds(fmt::format("Couldn't start inters Ads : Level condition not valid {0}={1} < {2}(condition)", "level",
                           level, firstLevel));
        return nullptr;
    }
    if (!CheckConditionTimeGap(level, isOnFocus)) {
        LogAds(fmt::format("Couldn't start inters Ads : Time gap invalid {0} < interstitial_time_gap={1})",
                           static_cast<float>(lastTimeShowInters_->Age()), RemoteInt(Key::interstitial_time_gap)));
        return nullptr;
    }
    AdsInstance* source = PickInterstitialSource();
    // Reported here and not in PickInterstitialSource, because IsInterstitialAdsReady calls that
    // too and a mere query must not send an event.
    if (!source) ReportNoInterstitial();
    return source;
}

// Every gap that applies must have passed. With a common gap of 30 and a reward gap of 60, an
// interstitial 40 seconds ago and a rewarded ad 50 seconds ago still mean a refusal.
bool AdsManager::CheckConditionTimeGap(int level, bool isOnFocus) {
    const int common = GapAt(level, Key::by_level_condition_inter_common_time_gap);
    const int afterReward = GapAt(level, Key::by_level_condition_inter_rw_time_gap);
    if (lastTimeShowInters_->Age() < common || lastTimeShowRewardAds_->Age() < afterReward) return false;

    // The plain interstitial gap counts only when both tables give 0 for this level; a value in
    // either one replaces it.
    if (common == 0 && afterReward == 0) {
        const int plain = RemoteInt(Key::interstitial_time_gap);
        if (lastTimeShowInters_->Age() < GapAt(level, Key::by_level_condition_interstitial_time_gap, plain)) {
            return false;
        }
    }
    // In-game and on-focus interstitials have separate stamps, so each kind is also held to a gap
    // since the last of its own kind.
    if (!isOnFocus) {
        return lastTimeShowInGameInter_->Age() >= GapAt(level, Key::by_level_condition_ads_ingame_time_gap);
    }
    const int plain = RemoteInt(Key::ads_on_focus_time_gap);
    return lastTimeShowOnFocusInter_->Age() >= GapAt(level, Key::by_level_condition_ads_on_focus_time_gap, plain);
}

AdsInstance* AdsManager::PickInterstitialSource() const {
    if (readyAdsInstances_.empty()) Log::Error("Vorel no AdsIntance initialized");
    AdsInstance* source = FirstThat(&AdsInstance::IsInterstitialReady);
    if (source) Log::Info("ads ready:{}", ShortTypeName(typeid(*source)));
    return source;
}

void AdsManager::ReportNoInterstitial() {
    LogAds(fmt::format("Couldn't start inters Ads : No ads ready, total source ={0}", adsInstances_.size()));
    // Being offline or having no networks is not reported as a lack of ads.
    if (!Kernel::IsInternetConnection() || adsInstances_.empty()) return;
    // The smaller age decides, so both must exceed 60 seconds: a report 100 seconds ago and an
    // interstitial 40 seconds ago keep this silent. As lastTimeFailed_ starts at 0, nothing is
    // sent in the first 60 seconds of game time.
    if (std::min(Time::GameTime() - lastTimeFailed_, lastTimeShowInters_->Age()) <= kNoAdsReportGap) return;
    CustomVorelLog("show_interstitial_fail_no_ads").Post(true);
    // Stamped only when the event is sent, so suppressed failures do not prolong the silence.
    lastTimeFailed_ = Time::GameTime();
}

void AdsManager::ShowInters(VorelLogShowInterstitial log, bool isOnFocus, AdsInstance& source) {
    source.ShowInterstitial(isOnFocus);
    // The common stamp is set for both kinds of interstitial, so either kind delays the other
    // through the common gap.
    lastTimeShowInters_->Stamp();
    (isOnFocus ? lastTimeShowOnFocusInter_ : lastTimeShowInGameInter_)->Stamp();

    PostScreenView(log);
    onInterstitialShow.Action(true);
    log.Post();
    LogAdView(EventNameEnumForAf::show_interstitial);
    Kernel::LogAppFlyer(EventNameEnumForAf::show_interstitial);
    LogAds("ShowInterstitial invoked");
    showInterCount_.Increment();
}

// The record and the action are taken by value because the routine outlives the call that started
// it, and references to the caller's objects would dangle after the first wait.
Routine AdsManager::IeShowInterInTransition(VorelLogShowInterstitial log, AdsInstance* source, Action nextGame,
                                            bool isOnFocus, int loadingIndex) {
    waitCallbackInter_.reset();
    callbackInter_ = std::move(nextGame);
    // The curtain exists here because ShowInterstitial starts this routine only after FindCurtain
    // has returned one.
    co_await LoadingTransition::Instance()->LoadingIn(loadingIndex);
    ShowInters(std::move(log), isOnFocus, *source);
    // Game time stands still under the ad, so this runs out only after it, or when it never showed.
    co_await Seconds(timeOutInter);
    // Does nothing if the step after the ad has started already, so the timeout does not run the
    // action a second time.
    StartCallbackInter();
}

void AdsManager::StartCallbackInter() {
    if (!waitCallbackInter_) waitCallbackInter_ = StartRoutine(WaitCallback());
}

Routine AdsManager::WaitCallback() {
    // Lets StartCallbackInter store the handle before the action runs. Otherwise an action that
    // asks for the next interstitial would reset the handle, only for the late assignment to set
    // it again.
    co_await EndOfFrame();
    // A copy, because the action may itself ask for the next interstitial.
    const Action action = callbackInter_;
    if (LoadingTransition* curtain = LoadingTransition::Instance()) {
        co_await curtain->LoadingOut(action);
    } else if (action) {
        action();
    }
}

void AdsManager::FakeLastTimeShowBanner() {
    // Only the common stamp moves; the in-game and on-focus gaps keep running from their own last
    // ads.
    lastTimeShowInters_->Stamp();
}

void AdsManager::ShowVideoAds(Action rewardedAction, const std::string& placementName, const LogParameters& /*logs*/) {
    VorelLogVideoRewarded log;
    log.placement = placementName;
    ShowVideoAds(std::move(rewardedAction), log);
}

void AdsManager::ShowVideoAds(Action rewardedAction, const VorelLogVideoRewarded& log) {
    // The ad on screen keeps the reward that it was started for.
    if (IsVideoUnderway()) return;
    SetRewardedLogName(log);
    timeStartVideo_ = Time::UnscaledTime();
    videoLog_ = log;
    rewardedAction_ = std::move(rewardedAction);

    AdsInstance* source = FirstThat(&AdsInstance::IsVideoAdsReady);
    if (!source) return;
    source->ShowVideoAds();
    *VideoOpened = true;
    // Starts the reward gap that CheckConditionTimeGap applies to interstitials.
    lastTimeShowRewardAds_->Stamp();
    // Read back from the tracker because SetRewardedLogName is virtual and an override may have
    // stored another name.
    Kernel::LogStartVideo(*VorelAnalyticTracker::RewardedLogPlacement);
    PostScreenView(log);
}

void AdsManager::SetRewardedLogName(const VorelLogVideoRewarded& log) {
    *VorelAnalyticTracker::RewardedLogPlacement = log.placement;
}

void AdsManager::OnRewardEarned() {
    // The action is taken out before it runs, so a repeated reward event does not pay twice, and
    // an action that requests another video can store a new one without losing it.
    if (const Action action = std::exchange(rewardedAction_, {})) action();
    if (videoLog_) videoLog_->Post();
    isVideoReady = IsVideoAdsReady();
    Kernel::LogAppFlyer(EventNameEnumForAf::video_rewarded);
    LogAdView(EventNameEnumForAf::video_rewarded);
}

}  // namespace sdk
