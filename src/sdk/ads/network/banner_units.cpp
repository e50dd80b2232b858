#include "sdk/ads/network/banner_units.h"

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/time/tween.h"
#include "platform/ads/main_thread_executor.h"
#include "platform/services.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using platform::AdFormat;
using platform::AdPosition;
using platform::AdSize;
using platform::OnMainThread;

constexpr int kRetryCap = 7;
constexpr float kHiddenReportDelay = 0.1f;
constexpr float kOpenFlagLinger = 5;
/// Between the banner and the medium rectangle, in density-independent pixels.
constexpr float kRectangleGap = 20;

constexpr AdUnitTraits kAdaptive{
    .format = AdFormat::banner,
    .name = "Banner",
    .type = AdTypeLog::banner,
    .clickType = AdTypeLog::banner,
    .retryCap = kRetryCap,
    .emptyIdLine = "RequestBanner Fail BannerId null",
    .offlineLine = "AdsInstanceAdmob: RequestBanner failed no Internet",
    .requestLine = "AdsInstanceAdmob: RequestBanner{}",
    .loadFailedHandler = "HandleBannerAdFailedToLoad",
};

constexpr AdUnitTraits kRectangle{
    .format = AdFormat::rectangle,
    .name = "NativeBanner",
    .type = AdTypeLog::native_banner,
    .clickType = AdTypeLog::native,
    .retryCap = kRetryCap,
    .emptyIdLine = "RequestNativeBanner Fail NativeBannerId null",
    .offlineLine = "AdsInstanceAdmob: RequestNativeBanner failed no Internet",
    .requestLine = "AdsInstanceAdmob: RequestNativeBanner{}",
    .loadFailedHandler = "HandleNativeBannerAdFailedToLoad",
};

constexpr AdUnitTraits kCollapsible{
    .format = AdFormat::collapsible,
    .name = "CollapsibleBanner",
    .type = AdTypeLog::collapsible_banner,
    .clickType = AdTypeLog::collapsible_banner,
    .retryCap = kRetryCap,
    .emptyIdLine = "RequestCollapsibleBanner Fail CollapsibleBannerId null",
    .offlineLine = "AdsInstanceAdmob: RequestCollapsibleBanner failed no Internet",
    .requestLine = "AdsInstanceAdmob: RequestCollapsibleBanner{}",
    .loadFailedHandler = "HandleCollapsibleBannerAdFailedToLoad",
};

AdPosition ToAdPosition(AdsInstance::BannerPosition position) {
    using enum AdsInstance::BannerPosition;
    switch (position) {
        case Top:
            return AdPosition::Top;
        case TopLeft:
            return AdPosition::TopLeft;
        case TopRight:
            return AdPosition::TopRight;
        case BottomLeft:
            return AdPosition::BottomLeft;
        case BottomRight:
            return AdPosition::BottomRight;
        case Center:
        case CenterLeft:
        case CenterRight:
            return AdPosition::Center;
        default:
            return AdPosition::Bottom;
    }
}

}  // namespace

Routine BannerUnit::IeRequest(double seconds) {
    LogAds(fmt::format("IeRequest{}", traits_.name));
    co_await Seconds(seconds);
    Request();
}

void BannerUnit::CheckShow() {
    if (state_ == AdsState::NotStart || state_ == AdsState::Failed || state_ == AdsState::Closed) Request();
}

void BannerUnit::Request() {
    const bool isAdaptive = traits_.format == AdFormat::banner;
    const std::string id = Id();
    if (id.empty()) {
        state_ = isAdaptive ? AdsState::Failed : AdsState::NotStart;
        LogAds(traits_.emptyIdLine);
        return;
    }
    if (!CheckWanted() || !CheckMayRequest()) return;
    if (*AdsManager::NotShowBanner) {
        LogAds(fmt::format("{} not show{}NotShowBanner", traits_.name, isAdaptive ? " " : ""));
        return;
    }
    if (state_ == AdsState::Requesting || !network_.IsInitialized()) return;

    LogRequestLine();
    DropAd();
    CreateView(id);
    platform::AdRequest request;
    if (traits_.format == AdFormat::collapsible) {
        view_->Hide();
        request.emplace("collapsible", "bottom");
    }
    view_->Load(request);
    state_ = AdsState::Requesting;
    Send(Step::Request, {{ParameterEnum::ad_id, IdTail()}});
}

void BannerUnit::CreateView(const std::string& id) {
    platform::AdEvents events = RevenueEvents();
    events.loaded = OnMainThread(adScope_, [this] {
        state_ = AdsState::Loaded;
        response_ = view_->Response().value_or(platform::ResponseInfo());
        OnLoaded();
    });
    events.failedToLoad = OnMainThread(adScope_, [this](const platform::AdError& error) { OnLoadFailed(error); });
    events.opened = OnMainThread(adScope_, [this] {
        OnContentOpened();
        Trace(fmt::format("Handle{}AdOpened event received", traits_.name));
    });
    events.closed = OnMainThread(adScope_, [this] {
        Send(Step::Close, {ResponseId(), Source()});
        OnContentClosed();
    });

    const AdSize size = traits_.format == AdFormat::rectangle ? AdSize::MediumRectangle : AdSize::AnchoredAdaptive;
    view_ = platform::Ads().CreateBanner(id, size, AdPosition::Bottom);
    view_->Listen(std::move(events));
}

void BannerUnit::OnLoadFailed(const Error& error) {
    state_ = AdsState::Failed;
    AdUnit::OnLoadFailed(error);
}

void BannerUnit::DropAd() {
    adScope_.End();
    view_.reset();
}

void BannerUnit::Reset() {
    state_ = AdsState::NotStart;
    DropAd();
}

void BannerUnit::Destroy() {
    Reset();
    network_.RaiseBannerShow(false);
}

void BannerUnit::Renew() {
    Destroy();
    RequestAfter(kNextAdDelay);
    Trace(fmt::format("Handle{}AdClosed event received", traits_.name));
}

bool BannerUnit::HideView() {
    if (state_ != AdsState::Loaded) return false;
    view_->Hide();
    state_ = AdsState::Hidden;
    return true;
}

void BannerUnit::ShowView() {
    view_->Show();
    state_ = AdsState::Loaded;
}

AdaptiveBannerUnit::AdaptiveBannerUnit(AdsInstanceAdmob& network) : BannerUnit(network, kAdaptive) {}

bool AdaptiveBannerUnit::CheckWanted() {
    if (!RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::no_banner)) return true;
    state_ = AdsState::Failed;
    LogAds("RequestBanner Fail RemoteConfigKey.no_banner");
    return false;
}

void AdaptiveBannerUnit::OnLoaded() {
    if (const std::string id = Id(); std::exchange(lastBanner_, id) != id) LogAds("HandleBannerAdLoaded=" + IdTail());
    UpdatePosition(cachedBannerPos_);
    *AdsManager::BannerHeight = Height();
    Send(Step::LoadSuccess, {Source(), ResponseId()});
    if (*AdsManager::showBannerOnLoad && !*AdsManager::NotShowBanner) {
        network_.RaiseBannerShow(true);
    } else {
        Hide();
    }
}

void AdaptiveBannerUnit::OnLoadFailed(const Error& error) {
    ReportHiddenSoon();
    BannerUnit::OnLoadFailed(error);
}

void AdaptiveBannerUnit::OnContentOpened() {
    contentOpen_ = true;
    *AdsManager::BannerOpened = true;
    ReportHiddenSoon();
}

void AdaptiveBannerUnit::OnContentClosed() {
    Renew();
    ReportHiddenSoon();
}

void AdaptiveBannerUnit::DropAd() {
    // Here rather than at the close report, which never comes from a view that is dropped with its content open.
    if (std::exchange(contentOpen_, false)) {
        DelayedCall(network_, kOpenFlagLinger, [] { *AdsManager::BannerOpened = false; });
    }
    BannerUnit::DropAd();
}

void AdaptiveBannerUnit::ReportHiddenSoon() {
    DelayedCall(network_, kHiddenReportDelay, [this] { network_.RaiseBannerShow(false); });
}

void AdaptiveBannerUnit::Show() {
    *AdsManager::showBannerOnLoad = true;
    if (state_ == AdsState::Hidden) {
        ShowView();
        UpdatePosition(cachedBannerPos_);
    }
    network_.RaiseBannerShow(state_ == AdsState::Loaded);
}

void AdaptiveBannerUnit::Hide() {
    *AdsManager::showBannerOnLoad = false;
    HideView();
    network_.RaiseBannerShow(false);
}

void AdaptiveBannerUnit::UpdatePosition(AdsInstance::BannerPosition position) {
    cachedBannerPos_ = position;
    if (state_ == AdsState::Loaded) view_->SetPosition(ToAdPosition(position));
}

float AdaptiveBannerUnit::Height() const {
    return view_ ? view_->SizeInPixels().y : 0;
}

void AdaptiveBannerUnit::OnScreenResized() {
    if (*AdsManager::BannerHeight == Height()) return;
    *AdsManager::BannerHeight = Height();
    network_.RaiseBannerShow(state_ == AdsState::Loaded);
}

RectangleUnit::RectangleUnit(AdsInstanceAdmob& network) : BannerUnit(network, kRectangle) {}

bool RectangleUnit::CheckWanted() {
    return network_.LoadNative();
}

void RectangleUnit::OnLoaded() {
    UIDebugLog::Log("on NativeBanner Load:" + IdTail());
    HideView();
    Send(Step::LoadSuccess, {Source(), ResponseId()});
}

void RectangleUnit::ShowAbove(float bannerHeight) {
    if (state_ != AdsState::Hidden) return;
    constexpr Vec2 kSize = platform::kMediumRectangleSize;
    const float density = view_->SizeInPixels().x / kSize.x;
    const Vec2 room = Screen::Size() / density - kSize;
    const float gap = bannerHeight > 0 ? bannerHeight / density + kRectangleGap : 0;
    view_->SetPosition(static_cast<int>(room.x / 2), static_cast<int>(room.y - gap));
    ShowView();
}

CollapsibleUnit::CollapsibleUnit(AdsInstanceAdmob& network) : BannerUnit(network, kCollapsible) {}

bool CollapsibleUnit::CheckWanted() {
    return network_.LoadCollapsible();
}

void CollapsibleUnit::OnLoaded() {
    UIDebugLog::Log(
        fmt::format("on CollapsibleBanner Load:{} |Is collapsible: {}", IdTail(), BoolText(view_->IsCollapsible())));
    HideView();
    Send(Step::LoadSuccess, {Source(), ResponseId()});
}

void CollapsibleUnit::Show() {
    if (state_ != AdsState::Hidden) return;
    ShowView();
    network_.RaiseBannerShow(true);
}

void CollapsibleUnit::Hide() {
    if (HideView()) MainThread().Post(adScope_, [this] { Renew(); });
}

}  // namespace sdk
