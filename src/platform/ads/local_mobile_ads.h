#pragma once

#include "platform/ads/house_ad_view.h"
#include "platform/ads/mobile_ads.h"
#include "platform/callback_thread.h"

namespace platform {

/// Serves house ads in the window. The settings under "ads" make it slow, or make any format fail to load or to show;
/// they are read at each request.
class LocalMobileAds final : public MobileAds, public Lifetime {
public:
    explicit LocalMobileAds(HouseAdCatalog catalog) : catalog_(std::move(catalog)) {}

    void SetTestDeviceIds(std::vector<std::string> hashedIds) override { testDeviceIds_ = std::move(hashedIds); }
    void Initialize(std::function<void(AdapterStates)> onComplete) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback onResult) override;
    [[nodiscard]] std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                           AdPosition position) override;
    void OpenAdInspector(InspectorCallback onClosed) override;

    // For the ads that it serves.
    [[nodiscard]] const HouseAdCatalog& Catalog() const { return catalog_; }
    [[nodiscard]] CallbackThread& Thread() { return thread_; }
    /// Answers a request after the load delay, on the main thread: with a response, or else with an error.
    void Fetch(const Owner& owner, AdFormat format, std::function<void(ResponseInfo)> onLoaded,
               std::function<void(AdError)> onFailed);
    [[nodiscard]] const HouseAd& NextAd();
    /// The switches that make a format fail to load or to show, all off unless set.
    [[nodiscard]] static std::vector<std::string> FailureSettings();
    /// The error that the settings ask for when the format is shown, if any.
    [[nodiscard]] static std::optional<AdError> ShowError(AdFormat format);
    [[nodiscard]] static AdValue ValueOf(AdFormat format);
    /// What the inspector says of the format from now on.
    void NoteState(AdFormat format, std::string state);

private:
    void RefreshInspector();

    HouseAdCatalog catalog_;
    CallbackThread thread_;
    std::vector<std::string> testDeviceIds_;
    std::map<AdFormat, std::string> states_;
    Ref<AdInspectorView> inspector_;
    bool started_ = false;
    int responses_ = 0;
    std::size_t adsShown_ = 0;
};

}  // namespace platform
