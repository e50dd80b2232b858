#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "sdk/kernel/actions.h"

namespace sdk {

class AdDurationTracker;
class INativeAd;

/// The state of one format inside a network.
NAMED_ENUM(AdsState, NotStart, Requesting, Failed, Loaded, Showing, Closed, Hidden);

/// One ad network, on the ad service's object. All of it runs on the main thread.
///
/// "Video" is the rewarded ad, and both "NativeBanner" and "MrecBanner" are the medium rectangle.
class AdsInstance : public Component {
public:
    using AdsState = sdk::AdsState;
    NAMED_MEMBER_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CenterLeft,
                      CenterRight);

    /// The end of an ad-unit id, which is all that logs and analytics get to see. Empty when the id is shorter.
    [[nodiscard]] static std::string GetLast(std::string_view source, std::size_t tailLength = 6);

    /// Starts the network, which raises `onInitialized` with `index` once it is ready. The holders must outlast it.
    virtual void SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                             BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                             BaseAction<>* onPaidAd = nullptr);
    /// Whether the remote choice of network names this one.
    [[nodiscard]] virtual bool IsRemoteActive() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool ConsentReady() const { return consentReady_; }
    /// Runs the consent flow again.
    virtual void LoadGDPR() {}
    virtual void OnTrackingYes(bool /*value*/) {}

    virtual void ShowVideoAds() = 0;
    virtual void LoadVideoAds() = 0;
    [[nodiscard]] virtual bool IsVideoAdsReady() const = 0;
    [[nodiscard]] virtual bool VideoIsShowing() const = 0;
    /// Unlike `VideoIsShowing`, true from the very call that shows the ad.
    [[nodiscard]] virtual bool IsVideoUnderway() const { return VideoIsShowing(); }

    virtual void ShowInterstitial(bool isOnFocus) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    [[nodiscard]] virtual bool IntersIsShowing() const = 0;

    /// True when one was shown.
    virtual bool ShowAppOpenAds() = 0;
    [[nodiscard]] virtual bool IsAppOpenAdsReady() const = 0;

    /// Requests the banner and the medium rectangle unless they are loaded.
    virtual void CheckShowBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void UpdateBannerPosition(BannerPosition position) = 0;
    [[nodiscard]] virtual bool BannerIsShowing() const = 0;

    virtual void ShowNativeBanner() = 0;
    virtual void HideNativeBanner() = 0;
    virtual void HideNative() { HideNativeBanner(); }
    [[nodiscard]] virtual bool IsNativeReady() const = 0;
    virtual void ShowMrecBanner() = 0;
    virtual void HideMrecBanner() = 0;
    [[nodiscard]] virtual bool IsMrecBannerReady() const = 0;
    /// Shows the medium rectangle in place of the banner, or the other way round. False when nothing changes.
    virtual bool SwitchNativeBanner(bool toNative);

    virtual void ShowCollapsibleBanner() = 0;
    virtual void HideCollapsibleBanner() = 0;
    [[nodiscard]] virtual bool IsCollapsibleBannerReady() const = 0;

    [[nodiscard]] virtual bool IsNativeAdReady() const = 0;
    [[nodiscard]] virtual INativeAd* GetNativeAd() = 0;
    virtual void HideNativeAd() = 0;

    /// Drops the network's ads and asks for new ones.
    virtual void RequestNewAds() = 0;
    virtual void EnableTestAds() { testAds = true; }
    virtual void FillTestAdsId() {}
    /// Logs the ad-unit ids.
    virtual void ShowId() {}
    /// Opens the ad inspector.
    virtual void ShowDebugger() = 0;

    /// Requests sample ads instead of the app's ad units.
    bool testAds = false;
    bool showBanner = true;
    /// A candidate when the remote configuration names no network.
    bool isDefault = true;

protected:
    [[nodiscard]] virtual bool LoadNative() const;
    [[nodiscard]] virtual bool LoadMrec() const;
    [[nodiscard]] virtual bool LoadCollapsible() const;

    virtual void SetConsentReady(bool ready) { consentReady_ = ready; }
    [[nodiscard]] virtual bool Initialized() const { return initialized_; }
    virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
    /// Reports to the ad service, every time that it finds the network initialized and consent settled.
    void CheckInitialized();

    /// An interstitial goes on screen: game time stops.
    virtual void OnAdsShowed();
    /// It has closed or failed: game time runs again, and the ad service goes on. May come twice for one ad.
    virtual void OnAdsClosed();
    /// An app-open ad has closed.
    virtual void ResetTimeShowOnFocusInter();

    // Raise the ad service's holders; nothing before the set-up.
    void RaiseVideoLoaded(bool loaded) const;
    void RaiseVideoRewarded() const;
    void RaiseBannerShow(bool shown) const;
    void RaisePaidAd() const;

    /// From the set-up on.
    AdDurationTracker* adDurationTracker_ = nullptr;

private:
    int index_ = 0;
    IntAction* initializedEvent_ = nullptr;
    BooleanAction* videoLoaded_ = nullptr;
    BaseAction<>* videoRewarded_ = nullptr;
    BooleanAction* onBannerShow_ = nullptr;
    BaseAction<>* onPaidAd_ = nullptr;
    bool consentReady_ = false;
    bool initialized_ = false;
    bool isNative_ = false;
};

}  // namespace sdk
