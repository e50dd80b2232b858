#pragma once

#include "platform/ads/local_mobile_ads.h"

namespace platform {

/// A house ad as a banner, a rectangle or a collapsible banner. A tap opens its tip over the whole window.
class LocalBannerView final : public BannerView {
public:
    LocalBannerView(LocalMobileAds& service, AdSize size, AdPosition position);
    ~LocalBannerView() override;

    void Listen(AdEvents events) override { events_ = std::move(events); }
    [[nodiscard]] std::optional<ResponseInfo> Response() const override { return response_; }
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void SetPosition(AdPosition position) override;
    void SetPosition(int x, int y) override;
    /// Zero until the ad has loaded.
    [[nodiscard]] Vec2 SizeInPixels() const override;
    [[nodiscard]] bool IsCollapsible() const override { return format_ == AdFormat::collapsible; }

private:
    void OnLoaded(ResponseInfo response);
    Routine Appear();
    void Place();
    void RefreshVisibility();
    void OpenContent();
    void CloseContent();

    Ref<LocalMobileAds> service_;
    AdFormat format_;
    /// The point that the banner and the screen have in common, as a share of each, and how far it is moved from there.
    Vec2 anchor_;
    Vec2 offset_;
    AdEvents events_;
    std::optional<ResponseInfo> response_;
    HouseAd ad_;
    Ref<HouseAdView> view_;
    Ref<HouseAdView> content_;
    Scope scope_;
    bool hidden_ = false;
    bool paid_ = false;
};

}  // namespace platform
