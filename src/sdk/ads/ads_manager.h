#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/static.h"
#include "engine/time/calendar.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/analytics/records/ad_records.h"
#include "sdk/annotations/button_annotations.h"
#include "sdk/kernel/base_service.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/player_pref_remote.h"

namespace sdk {

/// The ad service. It chooses among the networks on its object, decides when an interstitial may show, and routes
/// everything else to the networks that are ready. While there is none, calls do nothing and queries answer false.
class AdsManager : public BaseService {
public:
    using Action = std::function<void()>;
    /// Selects the last row of every per-level table.
    static constexpr int kAnyLevel = std::numeric_limits<int>::max();
    /// The seconds that `AppLeaving` starts from.
    static constexpr int kAppLeavingCountdown = 10;

    /// The game's request. True when an ad is on its way.
    bool ShowInterstitial(const std::string& placementName, bool isOnFocus = false, int level = kAnyLevel,
                          LogParameters logs = {});
    /// `actionAfterAds` runs once: after the ad, or at once when the request is refused.
    bool ShowInterstitial(const VorelLogShowInterstitial& log, bool isOnFocus = false, bool conditionLevel = false,
                          Action actionAfterAds = {}, int loadingIndex = 0);
    /// The gates. Returns the network that would show the ad; null, with the reason logged, when one refuses.
    AdsInstance* IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus);
    [[nodiscard]] bool IsInterstitialAdsReady() const { return PickInterstitialSource() != nullptr; }
    [[nodiscard]] bool IsIntersShowing() const { return FirstThat(&AdsInstance::IntersIsShowing) != nullptr; }
    /// Starts what follows the current interstitial, unless that has started already.
    void StartCallbackInter();
    /// Keeps interstitials away for some seconds.
    void ResetTimeShowOnFocusInter();
    /// Starts the interstitials' time gaps again.
    static void FakeLastTimeShowBanner();

    /// `rewardedAction` runs only when the reward is earned. Without a ready ad nothing happens.
    void ShowVideoAds(Action rewardedAction, const std::string& placementName, const LogParameters& logs = {});
    void ShowVideoAds(Action rewardedAction, const VorelLogVideoRewarded& log);
    [[nodiscard]] bool IsVideoAdsReady() const { return FirstThat(&AdsInstance::IsVideoAdsReady) != nullptr; }
    [[nodiscard]] bool IsVideoShowing() const { return FirstThat(&AdsInstance::VideoIsShowing) != nullptr; }
    /// From the request that finds an ad until that ad has closed or failed.
    [[nodiscard]] bool IsVideoUnderway() const { return FirstThat(&AdsInstance::IsVideoUnderway) != nullptr; }
    void AddOnVideoLoaded(Owner owner, std::function<void(bool)> callback);

    void ShowAppOpenAds(bool conditionLevel);
    [[nodiscard]] bool IsAppOpenAdsReady() const { return FirstThat(&AdsInstance::IsAppOpenAdsReady) != nullptr; }

    /// Requests the banner and the medium rectangle unless they are loaded.
    void CheckShowBanner() { TellAll(&AdsInstance::CheckShowBanner); }
    void StartEnableBanner();
    void RequestBannerForce();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner() { TellAll(&AdsInstance::DestroyBanner); }
    void UpdateBannerPosition(AdsInstance::BannerPosition position);
    void SwitchBanner(bool toNative);
    [[nodiscard]] bool IsBannerShowing() const { return FirstThat(&AdsInstance::BannerIsShowing) != nullptr; }

    void ShowNativeBanner() { TellFirstThat(&AdsInstance::IsNativeReady, &AdsInstance::ShowNativeBanner); }
    void HideNativeBanner() { TellAll(&AdsInstance::HideNativeBanner); }
    void HideNative() { HideNativeBanner(); }
    void ShowMrecBanner() { TellFirstThat(&AdsInstance::IsMrecBannerReady, &AdsInstance::ShowMrecBanner); }
    void HideMrecBanner() { TellAll(&AdsInstance::HideMrecBanner); }
    [[nodiscard]] bool IsMrecBannerReady() const { return FirstThat(&AdsInstance::IsMrecBannerReady) != nullptr; }

    void ShowCollapsibleBanner();
    void HideCollapsibleBanner() { TellAll(&AdsInstance::HideCollapsibleBanner); }
    [[nodiscard]] bool IsCollapsibleBannerReady() const;

    [[nodiscard]] bool IsNativeAdReady() const { return FirstThat(&AdsInstance::IsNativeAdReady) != nullptr; }
    [[nodiscard]] INativeAd* GetNativeAd() const;
    void HideNativeAd() { TellAll(&AdsInstance::HideNativeAd); }

    /// With `CalculateWaitConsent`, not before every network has settled consent.
    [[nodiscard]] bool Initialized() const override;
    [[nodiscard]] bool CalculateWaitConsent() const;
    /// Every active network has reported ready.
    [[nodiscard]] bool TrueInitialized() const { return trueInitialized_; }
    void ForceConsenReady() { consentReady_ = true; }
    /// Has the networks whose consent is not settled ask again.
    void LoadGdpr();
    /// Reports the request for tracking permission.
    static void AskAtt();
    static Routine WaitCheckAtt();

    /// The active network of exactly that type, once it is set up.
    template <class T>
    [[nodiscard]] T* Resolve() const {
        const auto found = screenContainer_.find(typeid(T));
        return found == screenContainer_.end() ? nullptr : static_cast<T*>(found->second);
    }

    void ShowAdsIds() { TellAll(&AdsInstance::ShowId); }
    void ShowDebugInspector();
    void EnableTestAdsThenClearAds();
    void test() const;

    [[nodiscard]] static bool IsAdsOpened() { return *VideoOpened || *OpenAdsOrInterstitialOpened || *BannerOpened; }
    [[nodiscard]] static int PlayTimesOrLevel();
    static void SetPlayTimesOrLevel(int value);
    /// The unscaled time of the last request of each kind.
    [[nodiscard]] double TimeStartVideo() const { return timeStartVideo_; }
    [[nodiscard]] double TimeStartInters() const { return timeStartInters_; }

    // Each of these four keeps interstitials away: an ad is open or has only just closed, or seconds are left of the
    // countdown that follows a visit to another app.
    static inline Static<bool> VideoOpened;
    static inline Static<bool> OpenAdsOrInterstitialOpened;
    static inline Static<bool> BannerOpened;
    static inline Static<int> AppLeaving;

    /// In pixels, of the banner loaded last.
    static inline Static<float> BannerHeight;
    static inline Static<bool> showBannerOnLoad{[] { return true; }};
    /// While set, no banner of any kind is requested.
    static inline Static<bool> NotShowBanner;
    /// While set, the working network holds its first requests.
    static inline Static<bool> WaitAtt;
    static inline Static<bool> GDPRRequested;
    /// Raised with true when the interstitial on returning to the app is refused.
    static inline Static<Signal<bool>> OnInterstitialAdsNotShow;

    /// Fires once, when every active network has reported ready.
    BaseAction<> onReady;
    BaseAction<> onVideoRewarded;
    BooleanAction onVideoLoaded;
    BaseAction<> onPaidAdEvent;
    BooleanAction onBannerShow;
    BooleanAction onInterstitialShow;
    bool isVideoReady = false;

    bool waitConsentForm = false;
    /// The interstitial on returning to the app must pass the level gate.
    bool inFocusIntersLevelCondition = true;
    /// Seconds of game time after which the curtain ends without a word from the network.
    float timeOutInter = 5;
    /// The argument of an editor's button that runs `SwitchBanner`.
    int testSwitch = 0;
    static MyButtonIntAttribute TestSwitchAnnotation() { return MyButtonIntAttribute("SwitchBanner"); }

protected:
    void SetInitialized(bool initialized) override { initilized_ = initialized; }
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// The first gate of every interstitial.
    [[nodiscard]] virtual bool CustomValid() const { return true; }
    /// A gate of the interstitial on returning to the app.
    [[nodiscard]] virtual bool OnApplicationFocusValid() const { return true; }
    virtual void SetRewardedLogName(const VorelLogVideoRewarded& log);

private:
    using Query = bool (AdsInstance::*)() const;
    using Command = void (AdsInstance::*)();

    /// A game time that starts so far back that the first request passes every gap.
    struct ShowTime {
        double gameTime = -999;

        void Stamp();
        [[nodiscard]] double Age() const;
    };

    [[nodiscard]] std::vector<AdsInstance*> ChooseNetworks();
    Routine SetUpNetworks();
    void CheckInitialized(int index);
    void ClearAds() { TellAll(&AdsInstance::RequestNewAds); }

    [[nodiscard]] AdsInstance* FirstThat(Query query) const;
    void TellFirstThat(Query query, Command command);
    void TellAll(Command command);

    [[nodiscard]] static bool CheckConditionTimeGap(int level, bool isOnFocus);
    [[nodiscard]] AdsInstance* PickInterstitialSource() const;
    void ReportNoInterstitial();
    void ShowInters(VorelLogShowInterstitial log, bool isOnFocus, AdsInstance& source);
    Routine IeShowInterInTransition(VorelLogShowInterstitial log, AdsInstance* source, Action nextGame, bool isOnFocus,
                                    int loadingIndex);
    Routine WaitCallback();
    void OnRewardEarned();

    /// Whether the player has been away for a time that earns an interstitial. Logs why not.
    bool CheckReturnEarnsAd();
    void ShowIntersOnFocus();
    void StartCountdownIfDue();
    static Routine WaitForShopClosed();
    // Each clears its flag after some seconds of game time.
    static Routine WaitForBannerOpenedFalse();
    static Routine WaitForVideoOpenedFalse();
    static Routine WaitForInterstitialOpenedFalse();

    static inline Static<ShowTime> lastTimeShowInters_;
    static inline Static<ShowTime> lastTimeShowInGameInter_;
    static inline Static<ShowTime> lastTimeShowOnFocusInter_;
    static inline Static<ShowTime> lastTimeShowRewardAds_;
    static inline Static<bool> countingDown_;

    // The networks stand on this object, so they last as long as it does.
    std::vector<AdsInstance*> adsInstances_;
    std::vector<AdsInstance*> readyAdsInstances_;
    std::map<std::type_index, AdsInstance*> screenContainer_;
    IntAction onAnAdsInstanceInitialized_;
    std::optional<PlayerPrefRemoteString> mediation_platform_;
    bool initilized_ = false;
    bool consentReady_ = false;
    bool trueInitialized_ = false;

    Action rewardedAction_;
    std::optional<VorelLogVideoRewarded> videoLog_;
    Action callbackInter_;
    /// None until the step after the current interstitial has started.
    std::optional<RoutineHandle> waitCallbackInter_;
    double timeStartVideo_ = 0;
    double timeStartInters_ = 0;
    double lastTimeFailed_ = 0;
    PlayerPrefInt showInterCount_{"VOREL_INTER_COUNT"};

    /// When the app was last left: in real time, and by the local clock.
    double applicationOutTime_ = 0;
    DateTime lastOutFocusTime_;
};

}  // namespace sdk
