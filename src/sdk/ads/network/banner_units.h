#pragma once

/// The banner family of the working network. Its requests and retries wait in game time.

#include <memory>

#include "sdk/ads/network/ad_unit.h"

namespace sdk {

struct BannerTraits {
    AdUnitTraits unit;
    platform::AdSize size;
    AdsState stateWithoutId;
    std::string_view routineLine;
    std::string_view notShownLine;
    std::string_view openedLine;
    std::string_view closedLine;
};

/// The cycle that the three formats share. `Loaded` means on screen here, and `Hidden` loaded but not on screen.
/// A successful load does not shorten the wait before later retries.
class BannerUnit : public AdUnit {
public:
    [[nodiscard]] bool IsReady() const { return state_ == AdsState::Loaded || state_ == AdsState::Hidden; }
    /// Requests the format now, unless it is loaded or loading.
    void CheckShow();
    /// Drops the view and tells the ad service that no banner shows.
    void Destroy();
    /// Drops the view without a word.
    void Reset();

protected:
    BannerUnit(AdsInstanceAdmob& network, const BannerTraits& traits)
        : AdUnit(network, traits.unit), bannerTraits_(traits) {}

    /// Whether the remote configuration wants the format.
    virtual bool CheckWanted() = 0;
    virtual void OnLoaded() = 0;
    virtual void OnContentOpened() {}
    virtual void OnContentClosed() {}
    /// For an ads service that reports when a banner has led out of the app. The present one does not.
    void OnLeavingApplication() const { Trace(bannerTraits_.closedLine); }

    void DropAd() override;
    void OnLoadFailed(const Error& error) override;
    /// From `Loaded` to `Hidden`. False, with nothing done, in any other state.
    bool HideView();
    void ShowView();
    /// Replaces a view that has been used up.
    void Renew();

    std::unique_ptr<platform::BannerView> view_;

private:
    Routine IeRequest(double seconds) final;
    void Request();
    void CreateView(const std::string& id);

    const BannerTraits& bannerTraits_;
};

class AdaptiveBannerUnit final : public BannerUnit {
public:
    explicit AdaptiveBannerUnit(AdsInstanceAdmob& network);

    void Show();
    void Hide();
    /// Remembered for a banner that is hidden or yet to load.
    void UpdatePosition(AdsInstance::BannerPosition position);
    /// In pixels; none without a view.
    [[nodiscard]] std::optional<float> Height() const;
    /// The banner's height in pixels changes with the window's size.
    void OnScreenResized();

private:
    bool CheckWanted() override;
    void OnLoaded() override;
    void OnLoadFailed(const Error& error) override;
    void OnContentOpened() override;
    void OnContentClosed() override;
    void DropAd() override;
    void ReportHiddenSoon();

    AdsInstance::BannerPosition cachedBannerPos_ = AdsInstance::BannerPosition::Bottom;
    std::string lastBanner_;
    bool contentOpen_ = false;
};

class RectangleUnit final : public BannerUnit {
public:
    explicit RectangleUnit(AdsInstanceAdmob& network);

    /// Centred, just above a banner of that height in pixels, or else at the bottom edge.
    void ShowAbove(std::optional<float> bannerHeight);
    void Hide() { HideView(); }

private:
    bool CheckWanted() override;
    void OnLoaded() override;
    void OnContentClosed() override { Renew(); }
};

/// Is shown once: hiding it brings a fresh one.
class CollapsibleUnit final : public BannerUnit {
public:
    explicit CollapsibleUnit(AdsInstanceAdmob& network);

    void Show();
    void Hide();

private:
    bool CheckWanted() override;
    void OnLoaded() override;
};

}  // namespace sdk
