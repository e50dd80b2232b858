#pragma once

#include "platform/ads/local_mobile_ads.h"

namespace platform {

/// A house ad over the whole window. An interstitial or app-open ad can be closed after a short wait; a rewarded one
/// at any time, but it rewards only when its count has run out.
class LocalFullScreenAd final : public FullScreenAd {
public:
    static constexpr float kSecondsUntilClosable = 2;
    static constexpr float kSecondsUntilReward = 5;

    LocalFullScreenAd(LocalMobileAds& service, AdFormat format, ResponseInfo response);
    ~LocalFullScreenAd() override;

    void Listen(AdEvents events) override { events_ = std::move(events); }
    [[nodiscard]] std::optional<ResponseInfo> Response() const override { return response_; }
    [[nodiscard]] bool CanShow() const override { return !used_; }
    void Show(std::function<void()> onReward) override;
    [[nodiscard]] bool HasEarnedReward() const override { return rewardEarned_; }

private:
    Routine Count();
    void OnLinkClicked();
    void Close();

    LocalMobileAds& service_;
    AdFormat format_;
    ResponseInfo response_;
    AdEvents events_;
    std::function<void()> onReward_;
    Ref<HouseAdView> view_;
    Scope showing_;
    bool used_ = false;
    bool rewardEarned_ = false;
};

}  // namespace platform
