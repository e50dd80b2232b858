#pragma once

/// The networks that serve no ads.

#include "sdk/ads/ads_instance.h"

namespace sdk {

/// Does nothing, and has no ad of any format.
class StubAdsInstance : public AdsInstance {
public:
    [[nodiscard]] bool IsRemoteActive() const override { return false; }
    [[nodiscard]] bool IsInitialized() const override { return true; }

    void ShowVideoAds() override {}
    void LoadVideoAds() override {}
    [[nodiscard]] bool IsVideoAdsReady() const override { return false; }
    [[nodiscard]] bool VideoIsShowing() const override { return false; }

    void ShowInterstitial(bool /*isOnFocus*/) override {}
    [[nodiscard]] bool IsInterstitialReady() const override { return false; }
    [[nodiscard]] bool IntersIsShowing() const override { return false; }

    bool ShowAppOpenAds() override { return false; }
    [[nodiscard]] bool IsAppOpenAdsReady() const override { return false; }

    void CheckShowBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void UpdateBannerPosition(BannerPosition /*position*/) override {}
    [[nodiscard]] bool BannerIsShowing() const override { return false; }

    void ShowNativeBanner() override {}
    void HideNativeBanner() override {}
    [[nodiscard]] bool IsNativeReady() const override { return false; }
    void ShowMrecBanner() override {}
    void HideMrecBanner() override {}
    [[nodiscard]] bool IsMrecBannerReady() const override { return false; }

    void ShowCollapsibleBanner() override {}
    void HideCollapsibleBanner() override {}
    [[nodiscard]] bool IsCollapsibleBannerReady() const override { return false; }

    [[nodiscard]] bool IsNativeAdReady() const override { return false; }
    [[nodiscard]] INativeAd* GetNativeAd() override { return nullptr; }
    void HideNativeAd() override {}

    void RequestNewAds() override {}
    void ShowDebugger() override {}

protected:
    StubAdsInstance() = default;
};

/// Is ready as soon as it is set up.
class AdsInstanceIronSource final : public StubAdsInstance {
public:
    void SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                     BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                     BaseAction<>* onPaidAd) override;
    [[nodiscard]] bool IsRemoteActive() const override;
};

/// Never reports ready.
class AdsInstanceMaxLovin final : public StubAdsInstance {};

}  // namespace sdk
