#pragma once

/// What the SDK needs of an ads service. Call it on the main thread; every callback comes on another one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "platform/prelude.h"

namespace platform {

NAMED_ENUM(AdFormat, banner, rectangle, collapsible, interstitial, rewarded, appOpen);
NAMED_ENUM(AdapterState, NotReady, Ready);
NAMED_ENUM(PrecisionType, Unknown, Estimated, PublisherProvided, Precise);

NAMED_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);
NAMED_ENUM(AdSize, AnchoredAdaptive, MediumRectangle);

/// In density-independent pixels.
inline constexpr Vec2 kMediumRectangleSize{300, 250};

using AdapterStates = std::map<std::string, AdapterState>;
/// The extras of a request.
using AdRequest = std::map<std::string, std::string>;

struct ResponseInfo {
    std::string responseId;
    /// The class name of the mediation adapter that served the ad.
    std::string adapter;
};

struct AdError {
    int code = 0;
    std::string message;
    /// The response information, as text.
    std::string response;
};

struct AdValue {
    std::int64_t micros = 0;
    PrecisionType precision = PrecisionType::Unknown;
    std::string currencyCode;
};

struct AdEvents {
    /// A full-screen ad, or the content behind a banner, has covered the app or left it again.
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void(AdValue)> paid;
    /// Full-screen ads only.
    std::function<void(std::optional<AdError>)> failedToShow;
    /// Banners only.
    std::function<void()> loaded;
    std::function<void(AdError)> failedToLoad;
};

/// Deleting an ad destroys it. A report that is already on its way may still arrive.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Listen(AdEvents events) = 0;
    /// None until the ad has loaded.
    [[nodiscard]] virtual std::optional<ResponseInfo> Response() const = 0;
};

/// An interstitial, rewarded or app-open ad.
class FullScreenAd : public Ad {
public:
    /// False once it has been shown.
    [[nodiscard]] virtual bool CanShow() const = 0;
    /// `onReward` is for rewarded ads, and comes before `closed`.
    virtual void Show(std::function<void()> onReward) = 0;
    /// From the moment that a rewarded ad has earned its reward on, before `onReward` comes and after.
    [[nodiscard]] virtual bool HasEarnedReward() const = 0;
};

/// A banner. It is on screen from its load on, unless it is hidden.
class BannerView : public Ad {
public:
    /// The extra "collapsible" asks for a banner that starts out large.
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    /// The upper left corner, in density-independent pixels from that of the screen.
    virtual void SetPosition(int x, int y) = 0;
    [[nodiscard]] virtual Vec2 SizeInPixels() const = 0;
    [[nodiscard]] virtual bool IsCollapsible() const = 0;
};

class MobileAds {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    using InspectorCallback = std::function<void(std::optional<AdError>)>;

    virtual ~MobileAds() = default;

    virtual void SetTestDeviceIds(std::vector<std::string> hashedIds) = 0;
    virtual void Initialize(std::function<void(AdapterStates)> onComplete) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback onResult) = 0;
    [[nodiscard]] virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                                   AdPosition position) = 0;
    virtual void OpenAdInspector(InspectorCallback onClosed) = 0;
};

}  // namespace platform
