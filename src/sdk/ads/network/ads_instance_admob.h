#pragma once

#include <string>
#include <vector>

#include "sdk/ads/consent/consent_flow.h"
#include "sdk/ads/network/banner_units.h"
#include "sdk/ads/network/full_screen_units.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/annotations/button_annotations.h"
#include "sdk/remote/player_pref_remote.h"

namespace sdk {

/// The ad network that serves ads. It settles consent, starts the ads service and decides the ad-unit ids; each format
/// then runs its own cycle in an `AdUnit`.
class AdsInstanceAdmob : public AdsInstance {
public:
    /// Seconds from the start of the ads service to the first request of each format.
    struct TimeStartLoadAds {
        float timeLoadOpenAds = 0.5f;
        /// Of the collapsible banner too.
        float timeLoadBanner = 1;
        float timeLoadInterstitial = 5;
        float timeLoadRewarded = 2;
        float timeLoadNative = 4;
    };

    // The ad units of the sample ads.
    static constexpr const char* TestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TestVideoId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* TestOpenId = "ca-app-pub-3940256099942544/9257395921";
    static constexpr const char* TestNativeBannerId = TestBannerId;
    static constexpr const char* TestCollapsibleBannerId = TestBannerId;
    static constexpr const char* TestNativeId = "ca-app-pub-3940256099942544/2247696110";

    void SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                     BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                     BaseAction<>* onPaidAd) override;
    [[nodiscard]] bool IsRemoteActive() const override;
    [[nodiscard]] bool IsInitialized() const override { return Initialized(); }
    void LoadGDPR() override;

    void ShowVideoAds() override { rewarded_.Show(); }
    void LoadVideoAds() override {}
    [[nodiscard]] bool IsVideoAdsReady() const override;
    [[nodiscard]] bool VideoIsShowing() const override { return rewarded_.State() == AdsState::Showing; }
    [[nodiscard]] bool IsVideoUnderway() const override { return rewarded_.IsOnScreen(); }

    void ShowInterstitial(bool isOnFocus) override;
    [[nodiscard]] bool IsInterstitialReady() const override { return interstitial_.CanShow(); }
    [[nodiscard]] bool IntersIsShowing() const override { return interstitial_.State() == AdsState::Showing; }

    bool ShowAppOpenAds() override;
    [[nodiscard]] bool IsAppOpenAdsReady() const override { return appOpen_.CanShow(); }

    void CheckShowBanner() override;
    void ShowBanner() override { banner_.Show(); }
    void HideBanner() override { banner_.Hide(); }
    void DestroyBanner() override { banner_.Destroy(); }
    void UpdateBannerPosition(BannerPosition position) override { banner_.UpdatePosition(position); }
    [[nodiscard]] bool BannerIsShowing() const override;

    void CheckShowNativeBanner() { rectangle_.CheckShow(); }
    void ShowNativeBanner() override { rectangle_.ShowAbove(banner_.Height()); }
    void HideNativeBanner() override { rectangle_.Hide(); }
    void DestroyNativeBanner() { rectangle_.Destroy(); }
    [[nodiscard]] bool IsNativeReady() const override { return rectangle_.IsReady(); }
    void ShowMrecBanner() override { ShowNativeBanner(); }
    void HideMrecBanner() override { HideNativeBanner(); }
    [[nodiscard]] bool IsMrecBannerReady() const override { return IsNativeReady(); }

    void CheckShowCollapsibleBanner() { collapsible_.CheckShow(); }
    void ShowCollapsibleBanner() override { collapsible_.Show(); }
    void HideCollapsibleBanner() override { collapsible_.Hide(); }
    void DestroyCollapsibleBanner() { collapsible_.Destroy(); }
    [[nodiscard]] bool IsCollapsibleBannerReady() const override { return collapsible_.IsReady(); }

    [[nodiscard]] bool IsNativeAdReady() const override { return false; }
    [[nodiscard]] INativeAd* GetNativeAd() override { return nullptr; }
    void HideNativeAd() override {}

    void RequestNewAds() override;
    void FillTestAdsId() override;
    void ShowId() override;
    void ShowDebugger() override;

    /// Reports the revenue of an impression and, for a full-screen ad, how long it has been on screen.
    void HandleAdPaidEvent(const platform::AdValue& adValue, AdTypeLog adType, const std::string& adapter,
                           AdsPlatform platform);

    /// Read afresh for every request, so that a new remote value or level counts at once.
    [[nodiscard]] std::string AdUnitId(platform::AdFormat format) const;
    [[nodiscard]] bool UsesSampleAds() const { return testAds && !forceDisableTestAds_.Value(); }
    [[nodiscard]] const std::string& AndroidAppId() const { return androidAppId; }
    [[nodiscard]] const std::string& IosAppId() const { return iosAppId; }

    std::string androidAppId;
    std::string iosAppId;
    /// The formats write their steps to the SDK log.
    bool logFail = true;
    /// Consent is asked even before the remote start date.
    bool loadGDPR = false;
    /// Hashed.
    std::vector<std::string> testDeviceIds{ConsentFlow::kBuiltInTestDevice};
    TimeStartLoadAds timeStartLoadAds;
    // The built-in ad units.
    std::string bannerId;
    std::string interstitialId;
    std::string videoId;
    std::string openId;
    std::string nativeBannerId;
    std::string collapsibleBannerId;
    std::string nativeId;
    // Their counterparts for iOS, which this build does not read.
    std::string bannerId_ios;
    std::string interstitialId_ios;
    std::string videoId_ios;
    std::string openId_ios;
    std::string nativeBannerId_ios;
    std::string collapsibleBannerId_ios;
    std::string nativeId_ios;
    /// Stands for an editor's button that runs `FillTestAdsId`.
    int test = 0;
    static MyButtonAttribute TestAnnotation() { return MyButtonAttribute("FillTestAdsId"); }

protected:
    [[nodiscard]] virtual std::string BannerId() const;
    [[nodiscard]] virtual std::string InterstitialId() const;
    [[nodiscard]] virtual std::string VideoId() const;
    [[nodiscard]] virtual std::string OpenId() const;
    [[nodiscard]] virtual std::string NativeBannerId() const;
    [[nodiscard]] virtual std::string CollapsibleBannerId() const;
    [[nodiscard]] virtual std::string NativeId() const;

    void OnApplicationFocus(bool focused) override;
    /// A reward that an ad has earned is the player's, even when the game ends before the ad has closed.
    void OnApplicationQuit() override { rewarded_.HandOverEarnedReward(); }

private:
    // The units are this network's formats, and speak to the ad service for it.
    friend class AdUnit;
    friend class AdaptiveBannerUnit;
    friend class AppOpenUnit;
    friend class BannerUnit;
    friend class CollapsibleUnit;
    friend class FullScreenUnit;
    friend class InterstitialUnit;
    friend class RectangleUnit;
    friend class RewardedUnit;

    void ResetGDPR();
    [[nodiscard]] bool IsConsentNeeded() const;
    void SettleConsent();
    void OnConsentInfoUpdated(const ConsentFlow::Error& error);
    void OnConsentFormSettled();

    /// Starts the ads service once consent is settled, having waited that long at most for analytics.
    Routine waitFor(float timeWaitMax = 3);
    void SetupAdmob(bool logFireBaseInitFinish);
    void HandleInitCompleteAction(platform::AdapterStates initStatus);
    Routine WaitToRequest();
    void StartRequest();
    void LogAdapters() const;
    void HandleAdClick(AdTypeLog clickType);

    PlayerPrefRemoteBool forceDisableTestAds_{RemoteConfigKey::force_disable_test_ads, false};
    ConsentFlow consent_{ConsentFlow::Reporting::On};
    platform::AdapterStates status_;
    /// The real time of the last gain of focus.
    double lastTimeFocus_ = 0;

    InterstitialUnit interstitial_{*this};
    RewardedUnit rewarded_{*this};
    AppOpenUnit appOpen_{*this};
    AdaptiveBannerUnit banner_{*this};
    RectangleUnit rectangle_{*this};
    CollapsibleUnit collapsible_{*this};
};

}  // namespace sdk
